#include "program_harness.h"
#include "window_tests.h"

#include "app/frame/flow_steps.h"
#include "app/frame/main_menus.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

namespace fyrel::frame::test {
namespace {

constexpr int kWindowGuardMs = 5000;
// A zone run in a debug or sanitizer build takes its time: the guard only keeps a hung run from
// holding the test for ever.
constexpr int kRunGuardMs = 600000;

QWidget* ReportWindowOf(MainWindow& w)
{
    return w.findChild<QWidget*>(QStringLiteral("frmReport"));
}

QString ReportText(MainWindow& w)
{
    QWidget* report = ReportWindowOf(w);
    auto* view = report != nullptr ? report->findChild<QTextEdit*>(QStringLiteral("rtbReport")) : nullptr;
    return view != nullptr ? view->toPlainText() : QString();
}

// A copy of a golden project in the harness's folder, so that the report is written beside it.
QString CopyProject(const Harness& h, const char* fixture)
{
    const QString project = h.PathOf(QStringLiteral("Hall.fyr"));
    QFile::remove(project);
    return QFile::copy(QStringLiteral(FYREL_FIXTURES "/document/project/") + QLatin1String(fixture), project)
               ? project
               : QString();
}

// Takes Ctrl+E for the text box it watches, as the text boxes of a desktop with Emacs-style keys
// do (the end of the line); the offscreen platform binds no such key.
class EndOfLineKey : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride
            && static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_E)) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// The report command as a user reaches it in the program: its key from wherever the focus is, the
// window it opens, and what it names the report of an analysis after New.
class ReportFlowTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlEBuildsTheReportFromATextBox()
    {
        const struct {
            const char* name;
            int step; // the page whose first text box holds the focus; -1: the analysis name box
            const char* box;
        } rows[] = {
            {"the analysis name box of the toolbar", -1, "txtName"},
            {"a text box of the compartment page", step::kCompartment, "txtRectCompartment(1)"},
            {"a text box of the fire page", step::kFire, "txtFireArea"},
        };
        for (const auto& row : rows) {
            const RowNote note(row.name);
            ProgramHarness program;
            Harness& h = program.h;
            QVERIFY(h.started);
            MainWindow& w = *h.window;
            QVERIFY(w.Commands().OpenAnalysis(CopyProject(h, "rect_design_fire.fyr")));
            w.show();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            if (row.step >= 0) {
                w.RunFlowStep(row.step);
            }
            auto* box = w.findChild<QLineEdit*>(QLatin1String(row.box));
            QVERIFY(box != nullptr && box->isVisible());
            EndOfLineKey endOfLine;
            box->installEventFilter(&endOfLine);
            box->setFocus();
            box->setCursorPosition(0);
            const QString typed = box->text();

            QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
            QTRY_VERIFY_WITH_TIMEOUT(ReportWindowOf(w) != nullptr && ReportWindowOf(w)->isVisible(), kWindowGuardMs);
            QVERIFY(QFile::exists(h.PathOf(QStringLiteral("Hall.rtf"))));
            // The key went to the report, not into the box.
            QCOMPARE(box->text(), typed);
            QCOMPARE(box->cursorPosition(), 0);
            ReportWindowOf(w)->close();
            w.hide();
        }
    }

    // A long report opens at its title, not scrolled to its end.
    void theReportWindowOpensAtTheTop()
    {
        ProgramHarness program;
        MainWindow& w = *program.h.window;
        QVERIFY(w.Commands().OpenAnalysis(CopyProject(program.h, "rect_design_fire.fyr")));
        w.RunCommand(MenuCommand::Report);
        QWidget* report = ReportWindowOf(w);
        QVERIFY(report != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(report));
        auto* view = report->findChild<QTextEdit*>(QStringLiteral("rtbReport"));
        QVERIFY(view != nullptr);
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QCOMPARE(view->textCursor().position(), 0);
        report->close();
    }

    // After New the analysis is untitled as at the program's start: its report names no file and
    // writes none, neither beside the project before nor as a nameless hidden file there.
    void afterNewTheReportIsOfAnUntitledAnalysis()
    {
        ProgramHarness program;
        Harness& h = program.h;
        MainWindow& w = *h.window;
        w.RunCommand(MenuCommand::Report);
        const QString atStart = ReportText(w);
        QVERIFY(atStart.contains(QStringLiteral("\tFile Name:\t.fyr\n")));
        ReportWindowOf(w)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(w.Commands().OpenAnalysis(CopyProject(h, "rect_design_fire.fyr")));
        w.Commands().NewAnalysis();
        QVERIFY(h.Prompts().isEmpty());
        const QStringList before = QDir(h.folder.path()).entryList(QDir::Files | QDir::Hidden);
        w.RunCommand(MenuCommand::Report);
        QVERIFY(ReportWindowOf(w) != nullptr);
        QVERIFY(ReportText(w).contains(QStringLiteral("\tFile Name:\t.fyr\n")));
        QVERIFY(!ReportText(w).contains(h.folder.path()));
        QCOMPARE(QDir(h.folder.path()).entryList(QDir::Files | QDir::Hidden), before);
        QVERIFY(h.box.ShownBoxes().isEmpty());
        ReportWindowOf(w)->close();
    }

    // A user fire table run through the engine: the figure of the rate of heat release shows the
    // table's peak and its time (the computed rate reaches no higher), not 0.
    void theRhrFigureOfAUserFireShowsItsPeak()
    {
        ProgramHarness program;
        Harness& h = program.h;
        MainWindow& w = *h.window;
        QVERIFY(w.Commands().OpenAnalysis(CopyProject(h, "any_user_fire.fyr")));
        w.RunFlowStep(step::kZoneTemperature);
        QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kRunGuardMs);
        QVERIFY2(w.Results().ZoneResultsReady, qPrintable(h.Prompts().join(QStringLiteral(" | "))));
        QVERIFY(w.ChartItemEnabled(1));
        QVERIFY(w.ChartItemEnabled(4));
        w.RunCommand(MenuCommand::Report);
        const QString text = ReportText(w);
        QVERIFY2(text.contains(QStringLiteral("\tPeak: 2.50 MW\t\tAt: 5.0 min\n\n\tFigure 2.")), qPrintable(text));
        QVERIFY(h.box.ShownBoxes().isEmpty());
        ReportWindowOf(w)->close();
    }
};

int RunReportFlowTests(int argc, char** argv)
{
    ReportFlowTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::frame::test

#include "report_flow_test.moc"
