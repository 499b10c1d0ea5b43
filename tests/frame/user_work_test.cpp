#include "program_harness.h"
#include "tests/zone_rows.h"
#include "window_tests.h"

#include "app/document/project_reader.h"
#include "app/frame/flow_chart.h"
#include "app/frame/calc/flow_steps.h"
#include "app/frame/main_menus.h"
#include "app/frame/status_panels.h"
#include "app/run/calc/zone_run_end.h"
#include "app/run/run_graph.h"
#include "app/run/run_graph_canvas.h"
#include "app/run/run_summary_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <optional>

// Opening, saving, running and closing, as a user goes through them in the program's own window:
// none of them may lose what the user has, be it results beside the project or edits not yet
// saved.

namespace fyrel::frame::test {
namespace {

namespace msg = platform::msg;

// Only a guard against a hung run: a scripted run takes milliseconds.
constexpr int kRunGuardMs = 60000;

const QString kGolden = QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr");
const QString kRunUnderWay =
    QStringLiteral("A zone run is under way. Wait for its end, or press Esc to stop it, then try again.");
// Every result file a computed project has beside it, in the case its writer gives it.
const QStringList kResultFiles = {QStringLiteral("OUT"), QStringLiteral("dat"), QStringLiteral("pri"),
                                  QStringLiteral("pwr"), QStringLiteral("mas"), QStringLiteral("nat"),
                                  QStringLiteral("stt")};

// The golden project with a design fire and a protected member heated by the maximum of both
// temperatures, copied as "Hall.fyr" into the folder.
QString CopyGolden(const QString& folder)
{
    const QString path = folder + QStringLiteral("/Hall.fyr");
    return QFile::copy(kGolden, path) ? path : QString();
}

QString Sibling(const QString& project, const QString& extension)
{
    return project.left(project.size() - 3) + extension;
}

void WriteLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(lines.join(QLatin1Char('\n')).toLatin1() + '\n');
    }
}

bool SaveQuestionAsked(const Harness& h)
{
    for (const QString& prompt : h.Prompts()) {
        if (prompt.startsWith(QStringLiteral("Save changes to"))) {
            return true;
        }
    }
    return false;
}

bool StepEnabled(MainWindow& w, int index)
{
    return w.FlowChartPage().Button(index).isEnabled();
}

// A zone result row of the scripted engine, whole: at `time` s, the upper layer at `upper` degC.
QString PriLine(double time, double upper)
{
    return QStringLiteral("write pri ") + QString::fromStdString(::fyrel::test::ZoneRow(time, upper));
}

// The lines of a scripted engine's run (see tests/run/zone_run_fake_engine.cpp): reports, the zone
// results' header and rows at 0 and 60 s, and how the run ends. The golden project computes to
// 7200 s.
QStringList RunScript(const QStringList& end)
{
    return QStringList{QStringLiteral("log  Fyrel run log"),
                       QStringLiteral("report 0 293"),
                       QStringLiteral("write pri  Time"),
                       QStringLiteral("write pri  [s]"),
                       PriLine(0, 20),
                       QStringLiteral("report 60 400"),
                       PriLine(60, 127)}
           + end;
}

const QStringList kNormalEnd = {
    QStringLiteral("log  Fully engulfed fire:Temperature of zone >600.0 at time [s]    90.00"),
    QStringLiteral("report 120 500"), PriLine(7200, 300)};
const QStringList kHostDies = {QStringLiteral("part pri   120.00"), QStringLiteral("crash")};
const QStringList kLayerGuard = {QStringLiteral("log  Problem 2ZM: UPPER LAYER THICKNESS Lower then 2 cm"),
                                 QStringLiteral("return 1")};
// Reports that keep the run going long enough for a user to open a page.
const QStringList kLongRun = {QStringLiteral("sleep 300"), QStringLiteral("report 120 500"),
                              QStringLiteral("sleep 300"), QStringLiteral("report 180 500"), PriLine(7200, 300)};

// The program with the golden project open. With a script, the program is started from a
// folder whose engine plays it for the project's run.
struct GoldenProgram {
    explicit GoldenProgram(const QStringList& script = {})
    {
        QString programFolder = QString::fromLatin1(FYREL_BIN_DIR);
        if (!script.isEmpty()) {
            folder = std::make_unique<ProgramFolder>(QStringLiteral(FYREL_SCRIPTED_ENGINE));
            programFolder = folder->Path();
        }
        program = std::make_unique<ProgramHarness>(QStringList{}, programFolder);
        project = CopyGolden(h().folder.path());
        if (!script.isEmpty()) {
            WriteLines(Sibling(project, QStringLiteral("script")), script);
        }
        ready = (folder == nullptr || folder->Ready()) && h().started && !project.isEmpty()
                && w().Commands().OpenAnalysis(project);
    }
    Harness& h() const { return program->h; }
    MainWindow& w() const { return *program->h.window; }

    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<ProgramHarness> program;
    QString project;
    bool ready = false;
};

// "&Zone Temperature" pressed, and the run waited for: false when none started or it never ended.
bool RunZone(MainWindow& w)
{
    w.RunFlowStep(step::kZoneTemperature);
    if (!w.ZoneRun()->Running()) {
        return false;
    }
    return QTest::qWaitFor([&w] { return !w.ZoneRun()->Running(); }, kRunGuardMs);
}

} // namespace

class UserWorkTest : public QObject {
    Q_OBJECT

private slots:
    // A computed project opened in any of the ways a project is opened keeps its results, shows
    // them, and counts as saved.
    void reopeningAComputedProjectKeepsItsResults()
    {
        struct Row {
            const char* name;
            bool commandLine;
            std::function<void(MainWindow&, const QString&)> open;
        };
        const Row rows[] = {
            {"File Open", false, [](MainWindow& w, const QString& path) { w.Commands().OpenAnalysis(path); }},
            {"recent file", false,
             [](MainWindow& w, const QString& path) {
                 w.RecentFiles().AddFile(path);
                 w.DisplayMRU();
                 w.OpenRecentFile(1);
             }},
            {"command line", true, {}},
            {"handed over by a second copy", false, [](MainWindow& w, const QString& path) { w.HandOver(path); }},
        };
        for (const Row& row : rows) {
            const RowNote note(row.name);
            QTemporaryDir projects;
            const QString project = CopyGolden(projects.path());
            QVERIFY(!project.isEmpty());
            for (const QString& extension : kResultFiles) {
                WriteLines(Sibling(project, extension), {QStringLiteral("x")});
            }
            ProgramHarness program(row.commandLine ? QStringList{project} : QStringList{});
            Harness& h = program.h;
            QVERIFY(h.started);
            MainWindow& w = *h.window;
            if (row.open) {
                row.open(w, project);
            }

            QCOMPARE(w.Document().ProjectName, QStringLiteral("Hall"));
            for (const QString& extension : kResultFiles) {
                QVERIFY2(QFile::exists(Sibling(project, extension)), qPrintable(extension));
            }
            QVERIFY(w.Results().ZoneResultsReady);
            QVERIFY(w.Results().SteelResultsReady);
            for (const ResultItem item : {ResultItem::HotZoneTemperature, ResultItem::RhrComputed,
                                          ResultItem::GasTemperature, ResultItem::SteelTemperature}) {
                QVERIFY(w.ChartItemEnabled(ResultItemOf(item).chart));
            }
            QVERIFY(StepEnabled(w, step::kSteelTemperature));
            QVERIFY(StepEnabled(w, step::kFireResistance));
            QVERIFY(!w.Flags().CheckIsDirty());
            QVERIFY(w.QueryClose());
            QVERIFY2(!SaveQuestionAsked(h), qPrintable(h.Prompts().join(QStringLiteral(" | "))));
        }
    }

    // An edit confirmed after a save, and the analysis name typed, are unsaved changes: closing
    // asks, and Yes puts them into the file.
    void closingAsksForEveryUnsavedEdit()
    {
        struct Row {
            const char* name;
            std::function<void(MainWindow&)> edit;
            std::function<bool(const document::ProjectData&)> inFile;
        };
        const Row rows[] = {
            {"a page saved while open, then edited and confirmed",
             [](MainWindow& w) {
                 w.RunFlowStep(step::kFire);
                 pagekit::Page* fire = w.PageAt(page::kFire);
                 w.RunCommand(MenuCommand::SaveFile);
                 fire->findChild<QLineEdit*>(QStringLiteral("txtFireElevation"))->setText(QStringLiteral("2"));
                 fire->OkButton()->click();
             },
             [](const document::ProjectData& p) { return p.fire.txtFireElevation == QStringLiteral("2"); }},
            {"the analysis name typed",
             [](MainWindow& w) { QTest::keyClicks(&w.Menus().NameBox(), QStringLiteral(" B")); },
             [](const document::ProjectData& p) { return p.txtName.endsWith(QStringLiteral(" B")); }},
        };
        for (const Row& row : rows) {
            const RowNote note(row.name);
            const GoldenProgram golden;
            QVERIFY(golden.ready);
            Harness& h = golden.h();
            MainWindow& w = golden.w();
            const QString& project = golden.project;

            row.edit(w);
            QVERIFY(w.Flags().CheckIsDirty());
            h.box.Answer(msg::kResultCancel);
            QVERIFY(!w.QueryClose());
            QCOMPARE(h.Prompts().last(), QStringLiteral("Save changes to Hall?"));
            const std::optional<document::ProjectData> before = ReadBack(project);
            QVERIFY(before && !row.inFile(*before));
            h.box.Answer(msg::kResultYes);
            QVERIFY(w.QueryClose());
            const std::optional<document::ProjectData> after = ReadBack(project);
            QVERIFY(after && row.inFile(*after));
        }
    }

    // While a run is under way the window keeps its project: Open, New and Save As are refused
    // with a message, a hand-over waits for the run's end, and the run's end reads its own
    // project's log.
    void aRunKeepsItsProjectToItsEnd()
    {
        const GoldenProgram scripted(RunScript(kNormalEnd));
        QVERIFY(scripted.ready);
        Harness& h = scripted.h();
        MainWindow& w = scripted.w();
        const QString other = h.WriteProject(QStringLiteral("Other"));

        w.RunFlowStep(step::kZoneTemperature);
        QVERIFY(w.ZoneRun()->Running());
        QVERIFY(!w.Commands().OpenAnalysis(other));
        w.RunCommand(MenuCommand::NewAnalysis);
        w.RunCommand(MenuCommand::SaveFileAs);
        w.HandOver(other);
        QCOMPARE(
            h.Prompts(),
            QStringList({kRunUnderWay, kRunUnderWay, kRunUnderWay,
                         QStringLiteral("A zone run is under way. Other.fyr will be opened when the run has ended.")}));
        QCOMPARE(h.Dialogs(), QStringList());
        QCOMPARE(w.Document().ProjectName, QStringLiteral("Hall"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kRunGuardMs);

        auto* summary = w.findChild<run::RunSummaryWindow*>();
        QVERIFY(summary != nullptr);
        QVERIFY2(summary->Text().contains(QStringLiteral("Fully engulfed fire")), qPrintable(summary->Text()));
        // The project handed over during the run opens once the run has ended.
        QTRY_COMPARE(w.Document().ProjectName, QStringLiteral("Other"));
        // The project handed over holds no values: one box names the pages it leaves unconfirmed.
        QCOMPARE(h.Prompts().size(), 5);
        QVERIFY(
            h.Prompts().last().startsWith(QStringLiteral("The project is open, but these pages are not confirmed")));
        QVERIFY2(!summary->isVisible(), "nothing of the run's project stays on top of the one handed over");
    }

    // A run that ends early keeps its rows for the charts and the steel steps, says when and why
    // in its summary and again after the project is opened anew; steel heated in an earlier run's
    // gas is never offered beside it.
    void anEarlyEndKeepsItsRowsAndSaysSo()
    {
        struct Row {
            const char* name;
            QStringList end;
            QString earlyEnd; // empty: complete
        };
        const Row rows[] = {
            {"ran to its end", kNormalEnd, QString()},
            {"the layer guard ends the run", kLayerGuard,
             QStringLiteral("Run ended early at 60 s of 7200 s: UPPER LAYER THICKNESS Lower then 2 cm")},
            {"the host dies in the middle of a row", kHostDies, QStringLiteral("Run ended early at 60 s of 7200 s")},
        };
        for (const Row& row : rows) {
            const RowNote note(row.name);
            const GoldenProgram scripted(RunScript(row.end));
            QVERIFY(scripted.ready);
            Harness& h = scripted.h();
            MainWindow& w = scripted.w();
            const QString& project = scripted.project;
            // Steel of an earlier run, heated by the maximum of both temperatures.
            for (const QString& extension : {QStringLiteral("nat"), QStringLiteral("stt")}) {
                WriteLines(Sibling(project, extension),
                           {QStringLiteral("h"), QStringLiteral("h"), QStringLiteral("0 20")});
            }

            QVERIFY(RunZone(w));
            QVERIFY2(h.Prompts().isEmpty(), qPrintable(h.Prompts().join(QStringLiteral(" | "))));
            auto* summary = w.findChild<run::RunSummaryWindow*>();
            QVERIFY(summary != nullptr);
            QCOMPARE(summary->Text().contains(QStringLiteral("Run ended early")), !row.earlyEnd.isEmpty());
            QVERIFY2(summary->Text().contains(row.earlyEnd), qPrintable(summary->Text()));
            for (const bool reopened : {false, true}) {
                const RowNote when(reopened ? "opened again" : "after the run");
                if (reopened) {
                    QVERIFY(w.Commands().OpenAnalysis(project));
                }
                QVERIFY(w.Results().ZoneResultsReady);
                QVERIFY(!w.Results().SteelResultsReady);
                QVERIFY(QFile::exists(Sibling(project, QStringLiteral("pri"))));
                QVERIFY(!QFile::exists(Sibling(project, QStringLiteral("nat"))));
                QVERIFY(!QFile::exists(Sibling(project, QStringLiteral("stt"))));
                QVERIFY(w.ChartItemEnabled(ResultItemOf(ResultItem::HotZoneTemperature).chart));
                QVERIFY(!w.ChartItemEnabled(ResultItemOf(ResultItem::SteelTemperature).chart));
                const run::ZoneRunEnd end = run::ReadZoneRunEnd(w.Document());
                QCOMPARE(end.lastRowTime, row.earlyEnd.isEmpty() ? 7200.0 : 60.0);
                QVERIFY2(run::EarlyEndText(end).startsWith(row.earlyEnd), qPrintable(run::EarlyEndText(end)));
                QVERIFY(StepEnabled(w, step::kSteelTemperature));
            }
            // The report says it beside the end of calculation.
            w.RunCommand(MenuCommand::Report);
            auto* report = w.findChild<QTextEdit*>(QStringLiteral("rtbReport"));
            QVERIFY(report != nullptr);
            const QString text = report->toPlainText();
            QCOMPARE(text.contains(QStringLiteral("Run ended early")), !row.earlyEnd.isEmpty());
            QVERIFY(text.contains(row.earlyEnd));
        }
    }

    // During a run the charts, the steel steps and the report wait for its end; Esc on a page
    // cancels the page and the run goes on; a zone page's OK is refused and leaves the engine's
    // files whole; a steel page's OK is taken and keeps the run's buttons off.
    void aRunIsLeftAloneByThePages()
    {
        const GoldenProgram scripted(RunScript(kLongRun));
        QVERIFY(scripted.ready);
        Harness& h = scripted.h();
        MainWindow& w = scripted.w();
        const QString& project = scripted.project;

        w.RunFlowStep(step::kZoneTemperature);
        QVERIFY(w.ZoneRun()->Running());
        for (const int index : {step::kZoneTemperature, step::kSteelTemperature, step::kFireResistance}) {
            QVERIFY(!StepEnabled(w, index));
        }
        QVERIFY(!w.Menus().Item(QStringLiteral("mnuViewReport"))->isEnabled());
        QVERIFY(!w.ChartItemEnabled(ResultItemOf(ResultItem::HotZoneTemperature).chart));

        // Esc on the fire page: the page goes, the run stays.
        w.RunFlowStep(step::kFire);
        pagekit::Page* fire = w.PageAt(page::kFire);
        QTest::keyClick(fire->OkButton(), Qt::Key_Escape);
        QVERIFY(w.CurrentPage() != fire);
        QVERIFY(w.ZoneRun()->Running());

        // The fire page's OK is refused with a message; the page stays open with its edit.
        w.RunFlowStep(step::kFire);
        fire->findChild<QLineEdit*>(QStringLiteral("txtFireElevation"))->setText(QStringLiteral("2"));
        fire->OkButton()->click();
        QCOMPARE(w.CurrentPage(), fire);
        QVERIFY(h.Prompts().last().startsWith(QStringLiteral("A zone run is under way: its input cannot be changed")));
        QVERIFY(!w.Flags().CheckIsDirty());
        fire->CancelButton()->click();
        QVERIFY(!StepEnabled(w, step::kZoneTemperature));
        QTRY_COMPARE(w.StatusBar().ShownText(panel::kCompartment).left(6), QStringLiteral("Time ="));

        // Closing asks first; "No" goes on with the run.
        const QString stopAndClose = QStringLiteral(
            "A zone run is under way. Stop the run and close Fyrel?\r\nThe results computed so far are kept.");
        h.box.Answer(msg::kResultNo);
        QVERIFY(!w.QueryClose());
        QCOMPARE(h.Prompts().last(), stopAndClose);
        QVERIFY(w.ZoneRun()->Running());

        QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kRunGuardMs);
        QVERIFY(QFile::exists(Sibling(project, QStringLiteral("pri"))));
        QCOMPARE(run::ReadZoneRunEnd(w.Document()).lastRowTime, 7200.0);
        QVERIFY(!run::ReadZoneRunEnd(w.Document()).early);
        QVERIFY(StepEnabled(w, step::kZoneTemperature));
        QVERIFY(w.Menus().Item(QStringLiteral("mnuViewReport"))->isEnabled());
        QVERIFY(w.ChartItemEnabled(ResultItemOf(ResultItem::HotZoneTemperature).chart));

        // "Yes" stops the run, whose rows stay as an early end.
        w.RunFlowStep(step::kZoneTemperature);
        QVERIFY(w.ZoneRun()->Running());
        h.box.Answer(msg::kResultYes);
        QVERIFY2(!w.QueryClose(), "the window closes once the run's end has been handled");
        QCOMPARE(w.StatusBar().ShownText(panel::kFile), QStringLiteral("Stopping the run. Please Wait ... "));
        QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kRunGuardMs);
        const QString earlyEnd = run::EarlyEndText(run::ReadZoneRunEnd(w.Document()));
        QVERIFY2(earlyEnd.startsWith(QStringLiteral("Run ended early at ")), qPrintable(earlyEnd));
        QVERIFY2(earlyEnd.endsWith(QStringLiteral(" of 7200 s: stopped by the user")), qPrintable(earlyEnd));
    }

    // A new analysis leaves nothing of the previous project in status panel 1 or the run graph.
    void aNewAnalysisClearsTheFileNameAndTheRunGraph()
    {
        const GoldenProgram scripted(RunScript(kNormalEnd));
        QVERIFY(scripted.ready);
        MainWindow& w = scripted.w();
        auto* graph = w.FlowChartPage().GraphArea().findChild<run::RunGraph*>();
        QVERIFY(graph != nullptr);
        auto* label = graph->findChild<QLabel*>(QStringLiteral("lblGraph(0)"));
        QVERIFY(label != nullptr);
        // Opening the project has just emptied the graph.
        const QImage empty = graph->Canvas()->grab().toImage();
        QVERIFY(RunZone(w));
        QCOMPARE(w.StatusBar().Text(panel::kFile), QStringLiteral("Hall.fyr"));
        QVERIFY(!label->isHidden());
        QVERIFY(graph->Canvas()->grab().toImage() != empty);

        w.RunCommand(MenuCommand::NewAnalysis);

        QCOMPARE(w.Document().ProjectName, QString());
        QCOMPARE(w.StatusBar().Text(panel::kFile), QString());
        QVERIFY(label->isHidden());
        QVERIFY(graph->Canvas()->grab().toImage() == empty);
    }

    // A confirmed change of the zone input deletes the run's results, and the run graph that
    // showed them goes with them.
    void staleZoneResultsTakeTheRunGraphAlong()
    {
        const GoldenProgram scripted(RunScript(kNormalEnd));
        QVERIFY(scripted.ready);
        MainWindow& w = scripted.w();
        auto* graph = w.FlowChartPage().GraphArea().findChild<run::RunGraph*>();
        QVERIFY(graph != nullptr);
        auto* label = graph->findChild<QLabel*>(QStringLiteral("lblGraph(0)"));
        QVERIFY(label != nullptr);
        const QImage empty = graph->Canvas()->grab().toImage();
        QVERIFY(RunZone(w));
        QVERIFY(graph->Canvas()->grab().toImage() != empty);

        w.RunFlowStep(step::kFire);
        pagekit::Page* fire = w.PageAt(page::kFire);
        fire->findChild<QLineEdit*>(QStringLiteral("txtFireElevation"))->setText(QStringLiteral("2"));
        fire->OkButton()->click();

        QVERIFY(!QFile::exists(Sibling(scripted.project, QStringLiteral("pri"))));
        QVERIFY(label->isHidden());
        QVERIFY(graph->Canvas()->grab().toImage() == empty);
    }

    // The run graph and the result items follow the results of the file open: saved under a new
    // name, which has no results beside it, the project shows none.
    void saveAsFollowsTheResultsOfTheNewFile()
    {
        const GoldenProgram scripted(RunScript(kNormalEnd));
        QVERIFY(scripted.ready);
        MainWindow& w = scripted.w();
        auto* graph = w.FlowChartPage().GraphArea().findChild<run::RunGraph*>();
        QVERIFY(graph != nullptr);
        const QImage empty = graph->Canvas()->grab().toImage();
        QVERIFY(RunZone(w));
        const QImage bars = graph->Canvas()->grab().toImage();
        QVERIFY(bars != empty);

        scripted.h().dialog.Answer(scripted.h().PathOf(QStringLiteral("Other.fyr")));
        QVERIFY(w.Commands().SaveFileAs());
        QCOMPARE(w.Document().ProjectName, QStringLiteral("Other"));
        QVERIFY(!w.Results().ZoneResultsReady);
        QVERIFY(!w.ChartItemEnabled(ResultItemOf(ResultItem::HotZoneTemperature).chart));
        QVERIFY(graph->Canvas()->grab().toImage() == empty);
    }

    // A design moment and kappa2 typed on the element page stay through a change of the steel
    // grade, into the file and back.
    void aTypedDesignMomentSurvivesAGradeChange()
    {
        const GoldenProgram golden;
        QVERIFY(golden.ready);
        MainWindow& w = golden.w();
        const QString& project = golden.project;
        pagekit::Page* element = w.PageAt(page::kElement);
        const auto box = [element](const char* name) { return element->findChild<QLineEdit*>(QLatin1String(name)); };
        auto* grade = element->findChild<QComboBox*>(QStringLiteral("cboSteel"));

        w.RunFlowStep(step::kElement);
        element->findChild<QComboBox*>(QStringLiteral("cboAnalysis"))->setCurrentIndex(2);
        element->findChild<QCheckBox*>(QStringLiteral("chkElement"))->setChecked(true);
        box("txtMfid")->setText(QStringLiteral("50"));
        box("txtk2")->setText(QStringLiteral("0.9"));
        grade->setCurrentIndex((grade->currentIndex() + 2) % grade->count());
        QCOMPARE(box("txtMfid")->text(), QStringLiteral("50"));
        QCOMPARE(box("txtk2")->text(), QStringLiteral("0.9"));
        element->OkButton()->click();
        QCOMPARE(w.Document().element.txtMfid, QStringLiteral("50"));
        QCOMPARE(w.Document().element.txtk2, QStringLiteral("0.9"));

        QVERIFY(w.Commands().SaveFile());
        QVERIFY(w.Commands().OpenAnalysis(project));
        QCOMPARE(box("txtMfid")->text(), QStringLiteral("50"));
        QCOMPARE(box("txtk2")->text(), QStringLiteral("0.9"));
    }
};

int RunUserWorkTests(int argc, char** argv)
{
    UserWorkTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::frame::test

#include "user_work_test.moc"
