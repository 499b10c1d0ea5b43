#include "program_harness.h"
#include "window_tests.h"

#include "app/charts/chart_page.h"
#include "app/document/locale_numbers.h"
#include "app/frame/flow_chart.h"
#include "app/frame/calc/flow_steps.h"
#include "app/frame/main_menus.h"
#include "app/frame/status_panels.h"
#include "app/report/report_window.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/run/calc/zone_run_end.h"

#include <cerrno>
#include <cstring>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace fyrel::frame::test {
namespace {

// A zone run of the engine in a debug or sanitizer build takes its time: the guard only keeps a
// hung run from holding the test for ever.
constexpr int kRunGuardMs = 600000;
constexpr int kPageGuardMs = 30000;

// Closes every modal window the analysis shows (the steel result window) as soon as it is up,
// noting its class and what its labels said, so that the test goes on as a user who read it would.
class ModalCloser {
public:
    ModalCloser()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                closed_ << QString::fromLatin1(modal->metaObject()->className());
                for (const QLabel* label : modal->findChildren<QLabel*>()) {
                    texts_ << label->text();
                }
                modal->close();
            }
        });
        timer_.start();
    }
    const QStringList& Closed() const { return closed_; }
    const QStringList& Texts() const { return texts_; }

private:
    QTimer timer_;
    QStringList closed_;
    QStringList texts_;
};

// A project fixture, opened from a copy as "Hall.fyr", so that a run writes its results beside the
// copy and not beside the fixture.
bool OpenProjectCopy(Harness& h, const QString& fixture)
{
    const QString project = h.PathOf(QStringLiteral("Hall.fyr"));
    return QFile::copy(fixture, project) && h.window->Commands().OpenAnalysis(project);
}

// The golden rectangular project with a design fire and a protected member.
bool OpenGoldenProject(Harness& h)
{
    return OpenProjectCopy(h, QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr"));
}

// A hall of 30 x 20 x 7.5 m with two gates and six roof vents open all the time, a user fire of
// 15 MW, and the golden project's member heated by the maximum of both temperatures.
const QString kVentedHall = QStringLiteral(FYREL_FIXTURES "/frame/vented_hall.fyr");

// A control of the page the window shows, by its system name.
template <typename Control>
Control* OnPage(MainWindow& w, const char* name)
{
    auto* control = w.CurrentPage()->findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
        qWarning("no control %s", name);
    return control;
}

// The result files of one extension beside the project, whatever the case of their extension.
QStringList ResultFiles(const QString& folder, const QString& extension)
{
    return QDir(folder).entryList({QStringLiteral("*.") + extension}, QDir::Files);
}

} // namespace

// The whole analysis of the golden rectangular project with a design fire and a protected steel
// member, from the program's own window with every module joined to it: the flow chart's pages,
// the zone run through the real engine host and engine, the steel steps and the report.
class WholeAnalysisTest : public QObject {
    Q_OBJECT

private slots:
    void wholeAnalysisFromTheMainWindow()
    {
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(h.started);
        MainWindow& w = *h.window;
        ModalCloser closer;

        QVERIFY(OpenGoldenProject(h));
        QCOMPARE(w.Document().ProjectName, QStringLiteral("Hall"));

        // Every page of the flow chart opens in the window's place; Cancel and OK both lead back to
        // the flow chart, and the golden project's pages are complete, so OK is enabled.
        const int pageSteps[] = {step::kParameters, step::kCompartment, step::kFire,   step::kSteelProfile,
                                 step::kElement,    step::kStrategy,    step::kHeating};
        for (const int index : pageSteps) {
            const QByteArray row = FlowStep(index).caption.toUtf8();
            const RowNote note(row.constData());
            pagekit::Page* page = w.PageAt(FlowStep(index).page);
            QVERIFY(page != nullptr);
            for (const bool confirm : {false, true}) {
                w.RunFlowStep(index);
                QCOMPARE(w.CurrentPage(), page);
                QVERIFY(page->OkButton()->isEnabled());
                (confirm ? page->OkButton() : page->CancelButton())->click();
                QTRY_COMPARE_WITH_TIMEOUT(w.CurrentPage(), static_cast<QWidget*>(&w.FlowChartPage()), kPageGuardMs);
            }
        }
        // Confirming the golden values changed nothing that would ask to save before the run.
        QCOMPARE(h.Prompts(), QStringList());

        // The zone run through the engine host beside the program.
        w.RunFlowStep(step::kZoneTemperature);
        QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kRunGuardMs);
        QVERIFY2(w.Results().ZoneResultsReady, qPrintable(h.Prompts().join(QStringLiteral(" | "))));
        QCOMPARE(ResultFiles(h.folder.path(), QStringLiteral("pri")).size(), 1);
        for (const ResultItem item : {ResultItem::RhrComputed, ResultItem::HotZoneTemperature,
                                      ResultItem::ColdZoneTemperature, ResultItem::InterfaceElevation}) {
            QVERIFY(w.ChartItemEnabled(ResultItemOf(item).chart));
        }
        // The fire data of the confirmed fire page.
        QVERIFY(w.ChartItemEnabled(1));

        // The member heated in the zone's gas, then its fire resistance with the result window.
        w.RunFlowStep(step::kSteelTemperature);
        QTRY_VERIFY_WITH_TIMEOUT(w.Results().SteelResultsReady, kRunGuardMs);
        QVERIFY(w.ChartItemEnabled(ResultItemOf(ResultItem::SteelTemperature).chart));
        w.RunFlowStep(step::kFireResistance);
        QTRY_VERIFY_WITH_TIMEOUT(w.ResistanceDone(), kRunGuardMs);
        QVERIFY(closer.Closed().contains(QStringLiteral("fyrel::steel::ResultWindow")));
        QVERIFY(w.SteelResults().SteelCriticalTemperature > 0);

        // The report, with the charts drawn into it as pictures, saved beside the project.
        w.RunCommand(MenuCommand::Report);
        const QString report = h.PathOf(QStringLiteral("Hall.rtf"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(report), kPageGuardMs);
        QFile file(report);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("{\\rtf"));
        QVERIFY(text.contains("\\pict"));
        QVERIFY2(h.Prompts().isEmpty(), qPrintable(h.Prompts().join(QStringLiteral(" | "))));
    }

    // A zone run of the golden project from the flow chart, watched as the user sees it: the
    // progress bar only moves on while the run goes on, the run graph holds a bar in every column
    // from the start to the end of calculation (two hours, 36 s a column), and the run summary
    // shows every line it holds, down to the last.
    void aZoneRunShowsEveryStageAndItsWholeSummary()
    {
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(h.started);
        MainWindow& w = *h.window;
        QVERIFY(OpenGoldenProject(h));
        w.show();
        auto* canvas = w.findChild<QWidget*>(QStringLiteral("picGraph"));
        auto* summary = w.findChild<QWidget*>(QStringLiteral("frmResFire"));
        QVERIFY(canvas != nullptr && summary != nullptr);

        QList<int> progress;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (w.ZoneRun()->Running()) {
                progress << w.StatusBar().Progress().value();
            }
        });
        watch.start(5);
        w.RunFlowStep(step::kZoneTemperature);
        QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kRunGuardMs);
        watch.stop();
        QVERIFY2(h.Prompts().isEmpty(), qPrintable(h.Prompts().join(QStringLiteral(" | "))));
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));

        const QImage graph = canvas->grab().toImage();
        const QColor background = canvas->palette().color(QPalette::Button);
        const QColor grid = canvas->palette().color(QPalette::Base);
        constexpr int kEndColumn = 7200 / 36;
        constexpr int kGridColumns = 25;
        for (int x = 0; x <= kEndColumn; ++x) {
            const QColor bottom = graph.pixelColor(x, graph.height() - 1);
            if (x % kGridColumns != 0) {
                QVERIFY2(bottom != background && bottom != grid, qPrintable(QStringLiteral("column %1").arg(x)));
            }
        }
        QCOMPARE(graph.pixelColor(kEndColumn + 2, graph.height() - 1), background);

        auto* label = summary->findChild<QLabel*>(QStringLiteral("lblResult"));
        QVERIFY(label != nullptr);
        QVERIFY(label->text().startsWith(QStringLiteral("Results:\n\nFire Area: ")));
        QVERIFY(label->text().endsWith(QStringLiteral("\n\nPress Esc to close this window.")));
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QVERIFY(summary->rect().contains(label->geometry()));
        w.hide();
    }

    // The engine fills the vented hall with smoke down to its lower layer's limit within minutes:
    // the run ends there and keeps its rows. The summary, the steel steps and the fire resistance
    // say when and why, the charts and the report as well, and all of them again after the project
    // is closed and opened anew.
    void anEarlyEndOfTheEngineIsKeptAndSaidWhereTheResultsAreRead()
    {
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(h.started);
        MainWindow& w = *h.window;
        ModalCloser closer;
        QVERIFY(OpenProjectCopy(h, kVentedHall));
        const QString project = h.PathOf(QStringLiteral("Hall.fyr"));
        const QString earlyEnd =
            QStringLiteral("Run ended early at 300 s of 7200 s: LOWER LAYER THICKNESS Lower then 10 cm");

        w.RunFlowStep(step::kZoneTemperature);
        QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kRunGuardMs);
        QVERIFY2(h.Prompts().isEmpty(), qPrintable(h.Prompts().join(QStringLiteral(" | "))));
        auto* summary = w.findChild<QWidget*>(QStringLiteral("frmResFire"));
        QVERIFY(summary != nullptr);
        auto* label = summary->findChild<QLabel*>(QStringLiteral("lblResult"));
        QVERIFY(label != nullptr);
        QVERIFY2(label->text().contains(earlyEnd), qPrintable(label->text()));
        QVERIFY(w.Results().ZoneResultsReady);

        // Read where the user reads the results, in this program and in a new one that opens the
        // closed project.
        const QString judged = earlyEnd + QStringLiteral("\r\nThe fire resistance is judged up to that time only.");
        const auto saidEverywhere = [&](Harness& in) {
            MainWindow& at = *in.window;
            QVERIFY(at.Results().ZoneResultsReady);
            QCOMPARE(run::ReadZoneRunEnd(at.Document()).lastRowTime, 300.0);

            // A zone chart says it in its footnote, which its printout shares.
            at.Menus().Item(QStringLiteral("mnuViewHotTemp"))->trigger();
            auto* charts = at.findChild<charts::ChartPage*>();
            QVERIFY(charts != nullptr);
            QVERIFY2(charts->MainChart().footnote.endsWith(QStringLiteral(" - ") + earlyEnd),
                     qPrintable(charts->MainChart().footnote));
            charts->Close();

            // The member heated in the gas of the rows there are: the step warns that the gas
            // temperature ends at that time, and the fire resistance is judged up to it only.
            const qsizetype prompts = in.Prompts().size();
            at.RunFlowStep(step::kSteelTemperature);
            QTRY_COMPARE_WITH_TIMEOUT(in.Prompts().size(), prompts + 1, kRunGuardMs);
            QCOMPARE(in.Prompts().last(),
                     earlyEnd
                         + QStringLiteral(
                             "\r\nThe gas temperature ends at 300 s: the steel is heated up to that time only."));
            QVERIFY(at.Results().SteelResultsReady);
            const qsizetype shown = closer.Texts().size();
            at.RunFlowStep(step::kFireResistance);
            QTRY_VERIFY_WITH_TIMEOUT(closer.Texts().size() > shown, kRunGuardMs);
            const QString window = closer.Texts().mid(shown).join(QLatin1Char('|'));
            QVERIFY2(window.contains(judged), qPrintable(window));

            // The report, beside the end of calculation, beside the results' peak values and, when
            // the fire resistance was judged, beside its time.
            at.RunCommand(MenuCommand::Report);
            // The report's paragraphs as written, whatever lines the window breaks them into.
            auto* report = at.findChild<report::ReportWindow*>(QStringLiteral("frmReport"));
            QVERIFY(report != nullptr);
            const QString text = report->Document().PlainText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            QVERIFY2(text.contains(QStringLiteral("End of Calculation:\t7200 sec\n\t\t") + earlyEnd), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("\t") + earlyEnd
                                   + QStringLiteral("\n\tThe peak values below are those up to that time only.\n")),
                     qPrintable(text));
            const QString resistance = text.section(QStringLiteral("Fire Resistance:"), 1);
            QVERIFY2(resistance.section(QLatin1Char('\n'), 1)
                         .startsWith(QStringLiteral("\t\t") + earlyEnd
                                     + QStringLiteral("\n\t\tThe fire resistance is judged up to that time only.\n")),
                     qPrintable(resistance));
        };
        saidEverywhere(h);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(w.QueryClose());
        ProgramHarness reopened({project});
        QVERIFY(reopened.h.started);
        QCOMPARE(reopened.h.window->Document().ProjectName, QStringLiteral("Hall"));
        saidEverywhere(reopened.h);
        QVERIFY(!QTest::currentTestFailed());

        // A steel step that fails after the early end (its gas file cannot be written) shows its
        // error, naming the file and the system's reason, and nothing that says steel was heated.
        const QString nat = h.PathOf(QStringLiteral("Hall.nat"));
        QVERIFY(QFile::remove(nat));
        QVERIFY(QDir().mkpath(nat + QStringLiteral("/kept")));
        const qsizetype prompts = reopened.h.Prompts().size();
        reopened.h.window->RunFlowStep(step::kSteelTemperature);
        QTRY_COMPARE_WITH_TIMEOUT(reopened.h.Prompts().size(), prompts + 1, kRunGuardMs);
        QTest::qWait(100);
        QCOMPARE(reopened.h.Prompts().size(), prompts + 1);
        const QString error = reopened.h.Prompts().last();
        QVERIFY2(error.startsWith(QStringLiteral("There was an error computing the Steel Temperature.")),
                 qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("Hall.nat"))
                     && error.contains(QString::fromLocal8Bit(std::strerror(EISDIR))),
                 qPrintable(error));
        QVERIFY(!reopened.h.window->Results().SteelResultsReady);
    }

    // Result files damaged after the run (a byte changed in a row, a file cut short): every reader
    // ends its rows at the last whole one and names the file and the line, and the fire resistance
    // is never told past the time the zone run's whole rows reach.
    void damagedResultRowsAreNamedByEveryReader()
    {
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(h.started);
        MainWindow& w = *h.window;
        ModalCloser closer;
        QVERIFY(OpenProjectCopy(h, kVentedHall));
        w.RunFlowStep(step::kZoneTemperature);
        QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kRunGuardMs);
        qsizetype prompts = h.Prompts().size();
        w.RunFlowStep(step::kSteelTemperature);
        QTRY_VERIFY_WITH_TIMEOUT(w.Results().SteelResultsReady, kRunGuardMs);
        QTest::qWait(100);
        prompts = h.Prompts().size();

        // A letter in the time of the zone results' third row: their whole rows end at its second.
        const QString pri = h.PathOf(QStringLiteral("Hall.pri"));
        QFile file(pri);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        QVERIFY(lines.size() > 6);
        const double wholeTo = lines[3].left(8).trimmed().toDouble();
        lines[4][5] = 'x';
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n'));
        file.close();
        const QString priDamage = QStringLiteral("The zone result file Hall.pri is damaged at line 5");

        // The fire resistance of the steel heated before the damage: judged up to that row only.
        qsizetype shown = closer.Texts().size();
        w.RunFlowStep(step::kFireResistance);
        QTRY_VERIFY_WITH_TIMEOUT(closer.Texts().size() > shown, kRunGuardMs);
        QString window = closer.Texts().mid(shown).join(QLatin1Char('|'));
        QVERIFY2(window.contains(priDamage) && window.contains(QStringLiteral("judged up to that time only")),
                 qPrintable(window));
        QVERIFY(std::fabs(w.SteelResults().SteelFireResistance) <= wholeTo);

        // The hot zone chart, and the report beside the end of calculation.
        w.Menus().Item(QStringLiteral("mnuViewHotTemp"))->trigger();
        auto* charts = w.findChild<charts::ChartPage*>();
        QVERIFY(charts != nullptr);
        QVERIFY2(charts->MainChart().footnote.contains(priDamage), qPrintable(charts->MainChart().footnote));
        QCOMPARE(charts->MainChart().series.back().points.back().time * 60, wholeTo);
        charts->Close();

        // The steel heated anew from the damaged rows says why its heating ends there.
        w.RunFlowStep(step::kSteelTemperature);
        QTRY_COMPARE_WITH_TIMEOUT(h.Prompts().size(), prompts + 1, kRunGuardMs);
        QVERIFY2(h.Prompts().last().startsWith(priDamage), qPrintable(h.Prompts().last()));

        // The steel temperatures cut short in their last row: the steel chart and the fire
        // resistance name the file and the line.
        const QString stt = h.PathOf(QStringLiteral("Hall.stt"));
        QFile steel(stt);
        QVERIFY(steel.open(QIODevice::ReadWrite));
        const qsizetype steelLines = steel.readAll().count('\n');
        QVERIFY(steel.resize(steel.size() - 5));
        steel.close();
        const QString sttDamage =
            QStringLiteral("The steel temperature file Hall.stt is cut short at line %1").arg(steelLines);
        w.Menus().Item(QStringLiteral("mnuViewSteelTemp"))->trigger();
        QVERIFY2(charts->MainChart().footnote.contains(sttDamage), qPrintable(charts->MainChart().footnote));
        charts->Close();
        shown = closer.Texts().size();
        w.RunFlowStep(step::kFireResistance);
        QTRY_VERIFY_WITH_TIMEOUT(closer.Texts().size() > shown, kRunGuardMs);
        window = closer.Texts().mid(shown).join(QLatin1Char('|'));
        QVERIFY2(window.contains(sttDamage), qPrintable(window));

        // The report, beside the end of calculation and beside the fire resistance.
        w.RunCommand(MenuCommand::Report);
        auto* report = w.findChild<QTextEdit*>(QStringLiteral("rtbReport"));
        QVERIFY(report != nullptr);
        const QString text = report->toPlainText();
        QVERIFY2(text.contains(priDamage), qPrintable(text));
        QVERIFY2(text.section(QStringLiteral("Fire Resistance:"), 1).contains(sttDamage), qPrintable(text));
    }

    // A member under bending and axial compression whose diagram about the axis z - z keeps the
    // end moments of 0 while Mz,fi,d is not 0: the pages say so before their OK, and once the
    // diagram has an end moment the fire resistance is found.
    void aDiagramWithoutEndMomentsIsRefusedByThePagesBeforeTheFireResistance()
    {
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(h.started);
        MainWindow& w = *h.window;
        ModalCloser closer;
        QVERIFY(OpenGoldenProject(h));
        const auto box = [&w](const char* name) { return OnPage<QLineEdit>(w, name); };
        const auto page = [&w] { return static_cast<pagekit::Page*>(w.CurrentPage()); };
        const auto diagramOfZ = [&](const char* m1, const char* m2) {
            OnPage<QPushButton>(w, "cmdBending(1)")->click();
            OnPage<QComboBox>(w, "cboDiagram")->setCurrentIndex(0);
            box("txtSlenderness(0)")->setText(QString::fromLatin1(m1));
            box("txtSlenderness(1)")->setText(QString::fromLatin1(m2));
        };
        const QString noEndMoment =
            QStringLiteral("the bending-moment diagram about the axis z - z needs an end moment that is not 0.");

        // Heated by the ISO curve, so that the steel steps need no zone run.
        w.RunFlowStep(step::kHeating);
        OnPage<QRadioButton>(w, "optHeating(3)")->click();
        page()->OkButton()->click();

        // With Mz,fi,d of 10 kNm the diagram page refuses end moments of 0 before its OK.
        w.RunFlowStep(step::kElement);
        QCOMPARE(box("txtNMfi(2)")->text(), QStringLiteral("10"));
        diagramOfZ("0", "0");
        QVERIFY(!page()->OkButton()->isEnabled());
        QCOMPARE(page()->Refusal(), QStringLiteral("End Moments: ") + noEndMoment);
        page()->CancelButton()->click();

        // Where no moment acts about the axis the diagram needs none; a moment typed afterwards
        // greys the element page's OK with the same reason.
        box("txtNMfi(2)")->setText(QStringLiteral("0"));
        diagramOfZ("0", "0");
        QVERIFY(page()->OkButton()->isEnabled());
        page()->OkButton()->click();
        box("txtNMfi(2)")->setText(QStringLiteral("10"));
        QVERIFY(!page()->OkButton()->isEnabled());
        QCOMPARE(page()->Refusal(), QStringLiteral("Shape of the Bending Moment Axis z: ") + noEndMoment);

        // An end moment, and the fire resistance is found.
        diagramOfZ("0", "5");
        QVERIFY(page()->OkButton()->isEnabled());
        page()->OkButton()->click();
        QVERIFY2(page()->OkButton()->isEnabled(), qPrintable(page()->Refusal()));
        page()->OkButton()->click();
        QCOMPARE(w.CurrentPage(), static_cast<QWidget*>(&w.FlowChartPage()));
        w.RunFlowStep(step::kSteelTemperature);
        QTRY_VERIFY_WITH_TIMEOUT(w.Results().SteelResultsReady, kRunGuardMs);
        w.RunFlowStep(step::kFireResistance);
        QTRY_VERIFY_WITH_TIMEOUT(w.ResistanceDone(), kRunGuardMs);
        QVERIFY2(h.Prompts().filter(QStringLiteral("bending-moment")).isEmpty(),
                 qPrintable(h.Prompts().join(QStringLiteral(" | "))));
        QVERIFY(closer.Closed().contains(QStringLiteral("fyrel::steel::ResultWindow")));
        QVERIFY(w.SteelResults().SteelCriticalTemperature > 0);
    }

    // A user fire given by its heat release alone ("Only RHR"): the pyrolysis rates and fire areas
    // the page derives carry every digit of their quotients, longer than the solver input's fields,
    // yet the run starts after the table and the largest fire area are edited, and again once the
    // project is saved and opened anew.
    void aUserFireOfOnlyItsHeatReleaseRunsAfterAnEditAndAReopen()
    {
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(h.started);
        MainWindow& w = *h.window;
        QVERIFY(OpenProjectCopy(h, kVentedHall));
        QVERIFY(BringToFront(w));
        w.RunFlowStep(step::kFire);
        pagekit::Page& fire = *w.PageAt(page::kFire);
        fire.findChild<QRadioButton*>(QStringLiteral("optUser(1)"))->click();
        auto* typedArea = fire.findChild<QCheckBox*>(QStringLiteral("chkUser"));
        if (typedArea->isChecked())
            typedArea->click();
        // A fast growth to 5 MW, steady, then the decay: time and heat release typed row by row,
        // the derived columns passed over.
        auto* table = fire.findChild<pagekit::Grid*>(QStringLiteral("msgUserFire"));
        table->SetCurrent(2, 1);
        table->setFocus();
        for (const char* value : {"0", "0", "60", "0.16", "150", "1.05", "326", "5", "900", "5", "1200", "0"}) {
            for (const char c : std::string_view(value))
                QTest::keyClick(QApplication::focusWidget(), c);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        auto* maxArea = fire.findChild<QLineEdit*>(QStringLiteral("txtFireArea"));
        maxArea->setFocus();
        maxArea->selectAll();
        QTest::keyClicks(maxArea, QStringLiteral("500"));
        // 0.16 MW / 17.5 MJ/kg / 0.8, with every digit the run takes.
        QCOMPARE(table->TextMatrix(3, 3), document::FormatGeneral(0.16 / 17.5 / 0.8));
        QVERIFY2(fire.OkButton()->isEnabled(), qPrintable(fire.Refusal()));
        fire.OkButton()->click();
        QVERIFY(w.Document().fire.UserFireData[1][2].DisplayText().size() > 15);

        const QString project = h.PathOf(QStringLiteral("Hall.fyr"));
        for (const bool reopened : {false, true}) {
            if (reopened)
                QVERIFY(w.Commands().OpenAnalysis(project));
            QFile::remove(h.PathOf(QStringLiteral("Hall.dat")));
            w.RunFlowStep(step::kZoneTemperature);
            QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kRunGuardMs);
            const QString prompts = h.Prompts().join(QStringLiteral(" | "));
            QVERIFY2(!prompts.contains(QStringLiteral("Solver input not written")), qPrintable(prompts));
            QVERIFY2(QFile::exists(h.PathOf(QStringLiteral("Hall.dat"))), qPrintable(prompts));
            QFile log(h.PathOf(QStringLiteral("Hall.OUT")));
            QVERIFY(log.open(QIODevice::ReadOnly));
            QVERIFY(!log.readAll().contains("Problem DAT"));
            QCOMPARE(w.Document().fire.txtFireArea, QStringLiteral("500"));
        }
    }

    // The compartment's OK writes its floor area into the fire page, which shows it and keeps it
    // through a Cancel of its own.
    void theCompartmentsFloorAreaReachesTheFirePage()
    {
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(h.started);
        MainWindow& w = *h.window;
        QVERIFY(OpenGoldenProject(h));

        w.RunFlowStep(step::kCompartment);
        auto* depth = w.PageAt(page::kCompartment)->findChild<QLineEdit*>(QStringLiteral("txtRectCompartment(1)"));
        QVERIFY(depth != nullptr);
        depth->setText(QStringLiteral("10"));
        w.PageAt(page::kCompartment)->OkButton()->click();

        pagekit::Page* fire = w.PageAt(page::kFire);
        auto* area = fire->findChild<QLineEdit*>(QStringLiteral("txtFireArea"));
        QVERIFY(area != nullptr);
        QCOMPARE(area->text(), QStringLiteral("80"));
        QCOMPARE(w.Document().fire.txtFireArea, QStringLiteral("80"));
        w.RunFlowStep(step::kFire);
        fire->CancelButton()->click();
        QCOMPARE(area->text(), QStringLiteral("80"));
    }
};

int RunWholeAnalysisTests(int argc, char** argv)
{
    WholeAnalysisTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::frame::test

#include "whole_analysis_test.moc"
