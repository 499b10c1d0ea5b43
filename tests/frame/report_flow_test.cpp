#include "program_harness.h"
#include "window_tests.h"

#include "app/charts/chart_page.h"
#include "app/document/locale_numbers.h"
#include "app/charts/legend_strip.h"
#include "app/frame/calc/flow_steps.h"
#include "app/frame/main_menus.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/page.h"
#include "app/run/calc/solver_input.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <functional>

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

// The fields of a user fire's point (1 on) in the solver input of the window's document.
QStringList SolverInputPoint(MainWindow& w, int point)
{
    run::SolverInputContext context;
    context.DeltaFactors = w.SystemData().DeltaFactors;
    const run::SolverInput input = run::ComposeSolverInput(w.Document(), context);
    const QStringList lines = QString::fromLatin1(input.Bytes()).split(QStringLiteral("\r\n"));
    const qsizetype header = lines.indexOf(QStringLiteral("      time       RHR       rmf    rfArea"));
    if (!input.refusal.isEmpty() || header < 0 || header + point >= lines.size())
        return {input.refusal, QString(), QString(), QString()};
    return lines.at(header + point).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A copy of a golden project in the harness's folder, so that the report is written beside it.
QString CopyProject(const Harness& h, const char* fixture, const QString& name = QStringLiteral("Hall"))
{
    const QString project = h.PathOf(name + QStringLiteral(".fyr"));
    QFile::remove(project);
    return QFile::copy(QStringLiteral(FYREL_FIXTURES "/document/project/") + QLatin1String(fixture), project)
               ? project
               : QString();
}

// The golden project with the zone results of a two-zone run beside it.
QString CopyProjectWithResults(const Harness& h)
{
    const QString project = CopyProject(h, "rect_design_fire.fyr");
    QFile::remove(h.PathOf(QStringLiteral("Hall.pri")));
    const bool copied =
        QFile::copy(QStringLiteral(FYREL_FIXTURES "/charts/two_zone.pri"), h.PathOf(QStringLiteral("Hall.pri")));
    return copied ? project : QString();
}

// The reports in a text or a saved document: one title line each.
qsizetype Reports(const QString& text)
{
    return text.count(QStringLiteral("Fyrel V "));
}

QString FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// The report window is gone, or going with the next round of the event loop.
bool ReportWindowClosed(MainWindow& w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* report = ReportWindowOf(w);
    return report == nullptr || !report->isVisible();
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
    // A user fire whose file stores a derived cell that its combustion values do not give (another
    // program's, or an older state's): opened, the Fire page's grid, the document, the solver input
    // and the report all carry the cell its combustion values give, in the user's number form (the
    // suite runs under both).
    void theReportPrintsTheUserFireAsTheFirePageShowsIt()
    {
        ProgramHarness program;
        Harness& h = program.h;
        MainWindow& w = *h.window;
        const QString project = CopyProject(h, "any_user_fire.fyr");
        // The pyrolysis rate is typed and the rate of heat release derived from it (Hc 20 MJ/kg, m
        // 0.8): the file says 15 MW where 0.0286 kg/s gives 0.4576 MW.
        QFile file(project);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        const QByteArray point = "\r\n60\r\n0.5\r\n0.0286\r\n";
        QVERIFY(bytes.contains(point));
        bytes.replace(point, "\r\n60\r\n15\r\n0.0286\r\n");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(bytes) == bytes.size());
        file.close();
        QVERIFY(w.Commands().OpenAnalysis(project));
        auto* grid = w.findChild<pagekit::Grid*>(QStringLiteral("msgUserFire"));
        QVERIFY(grid != nullptr);
        // Grid row 3 shows the table's second point.
        QStringList shown{QString(), QStringLiteral("2")};
        for (int col = 1; col <= 4; ++col) {
            shown << grid->TextMatrix(3, col);
        }
        const double rhr = 0.0286 * 20 * 0.8;
        QCOMPARE(shown.at(3), document::FormatGeneral(rhr));
        QCOMPARE(w.Document().fire.UserFireData[1][1].DisplayText(), shown.at(3));
        QCOMPARE(SolverInputPoint(w, 2).at(1), document::FormatGeneralFile(rhr * 1e6));
        w.RunCommand(MenuCommand::Report);
        const QString text = ReportText(w);
        QVERIFY2(text.contains(QLatin1Char('\n') + shown.join(QLatin1Char('\t')) + QLatin1Char('\n')),
                 qPrintable(text));
        QVERIFY(h.box.ShownBoxes().isEmpty());
        ReportWindowOf(w)->close();
    }

    // The user fire's columns switched from "Only RHR" to "Only mf": the now typed mf shows every
    // digit it holds, the RHR derived from it is the one the user typed, and OK keeps, the solver
    // input carries and the report prints what the grid shows.
    void aSwitchOfTheUserFireColumnsShowsWhatTheRunTakes()
    {
        ProgramHarness program;
        Harness& h = program.h;
        MainWindow& w = *h.window;
        QVERIFY(w.Commands().OpenAnalysis(CopyProject(h, "any_user_fire.fyr")));
        w.RunFlowStep(step::kFire);
        auto* page = qobject_cast<pagekit::Page*>(w.CurrentPage());
        QVERIFY(page != nullptr);
        auto& grid = Find<pagekit::Grid>(*page, "msgUserFire");
        const auto typed = [](const char* number) {
            return QString::fromLatin1(number).replace(QLatin1Char('.'), document::GetDecimalSeparator());
        };
        Find<QAbstractButton>(*page, "optUser(1)").click();
        Find<QLineEdit>(*page, "txtParameters(9)").setText(typed("17.5"));
        // Typed as a user types: a click opens the cell's editor, Enter commits it.
        QApplication::processEvents();
        grid.SetCurrent(3, 2);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(3, 2).center());
        auto& editor = Find<QLineEdit>(*page, "txtEdit3");
        QVERIFY(!editor.isHidden());
        editor.selectAll();
        QTest::keyClicks(&editor, typed("15"));
        QTest::keyClick(&editor, Qt::Key_Return);
        QCOMPARE(grid.TextMatrix(3, 2), typed("15"));
        Find<QAbstractButton>(*page, "optUser(2)").click();
        const double mf = 15 / 17.5 / 0.8;
        QCOMPARE(grid.TextMatrix(3, 3), document::FormatGeneral(mf));
        QCOMPARE(grid.TextMatrix(3, 2), typed("15"));
        QVERIFY(grid.IsCellGreyed(3, 2) && !grid.IsCellGreyed(3, 3));
        QVERIFY2(page->OkButton()->isEnabled(), qPrintable(page->Refusal()));
        page->OkButton()->click();
        const document::UserFireRow& cells = w.Document().fire.UserFireData[1];
        QCOMPARE(cells[2].DisplayText(), document::FormatGeneral(mf));
        QCOMPARE(cells[1].DisplayText(), typed("15"));
        // The solver input's fields: RHR in W, the rate in the single precision the model reads.
        const QStringList fields = SolverInputPoint(w, 2);
        QCOMPARE(fields.at(1), QStringLiteral("15000000"));
        QCOMPARE(fields.at(2), document::FormatGeneralFile(static_cast<float>(mf)));
        w.RunCommand(MenuCommand::Report);
        const QString text = ReportText(w);
        // The report's row of the point: each cell the grid's text, the mf as far as the report's
        // column holds it.
        QStringList printed;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("\t2\t")))
                printed = line.split(QLatin1Char('\t'));
        }
        QVERIFY2(printed.size() == 6, qPrintable(text));
        QCOMPARE(printed.mid(2, 2), QStringList({grid.TextMatrix(3, 1), grid.TextMatrix(3, 2)}));
        QVERIFY2(printed.at(4).size() >= 8 && grid.TextMatrix(3, 3).startsWith(printed.at(4)),
                 qPrintable(printed.at(4)));
        QCOMPARE(printed.at(5), grid.TextMatrix(3, 4));
        ReportWindowOf(w)->close();
    }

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

    // The report draws its figures apart from the chart page: the chart on screen keeps its own
    // legend and peak, which its printout carries.
    void theChartOnScreenKeepsItsLegendAfterAReport()
    {
        const struct {
            const char* name;
            int chart;
        } rows[] = {
            {"the rate of heat release of the design fire", 1},
            {"the hot zone temperature", 6},
        };
        for (const auto& row : rows) {
            const RowNote note(row.name);
            ProgramHarness program;
            Harness& h = program.h;
            MainWindow& w = *h.window;
            QVERIFY(w.Commands().OpenAnalysis(CopyProjectWithResults(h)));
            QVERIFY(w.ChartItemEnabled(6));
            w.ShowChart(row.chart);
            auto* page = w.findChild<charts::ChartPage*>(QStringLiteral("fraChart"));
            QVERIFY(page != nullptr && page->IsOpen());
            const charts::ChartLegend before = page->Legend();
            auto* peak = page->findChild<QLabel*>(QStringLiteral("lblChart(0)"));
            QVERIFY(peak != nullptr);
            const QString shownPeak = peak->text();

            w.RunCommand(MenuCommand::Report);
            QVERIFY(ReportText(w).contains(QStringLiteral("Figure 1. Hot and Cold Zone Temperature")));
            QCOMPARE(page->Legend().caption, before.caption);
            QCOMPARE(page->Legend().visible, before.visible);
            QCOMPARE(page->Peak(), before.gPeak);
            QCOMPARE(page->PeakTime(), before.gAt);
            QCOMPARE(peak->text(), shownPeak);
            QVERIFY(h.box.ShownBoxes().isEmpty());
            ReportWindowOf(w)->close();
        }
    }

    // A report window holds the reports of one project and one state of its results: opening or
    // creating another analysis, or a change that takes its results, closes it, and the next
    // report starts afresh; within one state a second report follows the first.
    void aReportNeverMixesProjectsOrResults()
    {
        const struct {
            const char* name;
            std::function<void(MainWindow&, Harness&)> change;
        } rows[] = {
            {"another project opened",
             [](MainWindow& w, Harness& h) {
                 QVERIFY(w.Commands().OpenAnalysis(CopyProject(h, "any_user_fire.fyr", QStringLiteral("Other"))));
             }},
            {"a new analysis", [](MainWindow& w, Harness&) { w.Commands().NewAnalysis(); }},
            {"a confirmed change that takes the zone results",
             [](MainWindow& w, Harness&) {
                 w.RunFlowStep(step::kCompartment);
                 auto* depth =
                     w.PageAt(page::kCompartment)->findChild<QLineEdit*>(QStringLiteral("txtRectCompartment(1)"));
                 QVERIFY(depth != nullptr);
                 depth->setText(QStringLiteral("10"));
                 w.PageAt(page::kCompartment)->OkButton()->click();
                 QVERIFY(!w.ChartItemEnabled(6));
             }},
        };
        for (const auto& row : rows) {
            const RowNote note(row.name);
            ProgramHarness program;
            Harness& h = program.h;
            MainWindow& w = *h.window;
            QVERIFY(w.Commands().OpenAnalysis(CopyProjectWithResults(h)));
            w.RunCommand(MenuCommand::Report);
            w.RunCommand(MenuCommand::Report);
            QCOMPARE(Reports(ReportText(w)), 2);
            QCOMPARE(Reports(FileText(h.PathOf(QStringLiteral("Hall.rtf")))), 2);
            QVERIFY(!ReportWindowClosed(w));

            row.change(w, h);
            QVERIFY(ReportWindowClosed(w));
            w.RunCommand(MenuCommand::Report);
            const QString text = ReportText(w);
            QCOMPARE(Reports(text), 1);
            QVERIFY(!text.contains(QStringLiteral("Figure 1.")) || w.ChartItemEnabled(6));
            // The document beside the first project keeps its own two reports only.
            QVERIFY(!FileText(h.PathOf(QStringLiteral("Hall.rtf"))).contains(QStringLiteral("Other.fyr")));
            if (QFile::exists(h.PathOf(QStringLiteral("Other.rtf")))) {
                QCOMPARE(Reports(FileText(h.PathOf(QStringLiteral("Other.rtf")))), 1);
                QVERIFY(!FileText(h.PathOf(QStringLiteral("Other.rtf"))).contains(QStringLiteral("Hall.fyr")));
            }
            ReportWindowOf(w)->close();
        }
    }

    // A user fire table run through the engine: the figure of the rate of heat release shows the
    // table's peak and its time (the computed rate reaches no higher), not 0: 0.1429 kg/s x 20 MJ/kg
    // x 0.8 = 2.2864 MW, derived from the typed mf whatever RHR the file stored beside it.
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
        QVERIFY2(text.contains(QStringLiteral("\tPeak: 2.29 MW\t\tAt: 5.0 min\n\n\tFigure 2.")), qPrintable(text));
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
