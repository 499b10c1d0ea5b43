#include "program_harness.h"
#include "window_tests.h"

#include "app/frame/flow_chart.h"
#include "app/frame/flow_steps.h"
#include "app/frame/main_menus.h"
#include "app/frame/status_panels.h"
#include "app/run/gui/rungraph.h"
#include "app/run/gui/rungraphcanvas.h"
#include "app/run/gui/runsummarywindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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

// The lines of a scripted engine's run (see tests/run/zonerun_fakeengine.cpp): reports, a line of
// the zone results, and how the run ends.
QStringList RunScript(const QStringList& end)
{
    return QStringList{QStringLiteral("log  Fyrel run log"), QStringLiteral("report 0 293"),
                       QStringLiteral("write pri     0.00    20.00"), QStringLiteral("report 60 400"),
                       QStringLiteral("write pri    60.00   127.00")}
         + end;
}

const QStringList kNormalEnd = {QStringLiteral("log  Fully engulfed fire:Temperature of zone >600.0 at time [s]    90.00"),
                                QStringLiteral("report 120 500")};
const QStringList kHostDies = {QStringLiteral("crash")};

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
#ifdef FYREL_HAVE_STEELPAGES
            QVERIFY(StepEnabled(w, step::kSteelTemperature));
            QVERIFY(StepEnabled(w, step::kFireResistance));
#endif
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
                 Page* fire = w.PageAt(page::kFire);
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
    // with a message, and the run's end reads its own project's log.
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
        QCOMPARE(h.Prompts(), QStringList({kRunUnderWay, kRunUnderWay, kRunUnderWay}));
        QCOMPARE(h.Dialogs(), QStringList());
        QCOMPARE(w.Document().ProjectName, QStringLiteral("Hall"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kRunGuardMs);

        QCOMPARE(h.Prompts().size(), 3);
        auto* summary = w.findChild<run::RunSummaryWindow*>();
        QVERIFY(summary != nullptr);
        QVERIFY2(summary->Text().contains(QStringLiteral("Fully engulfed fire")), qPrintable(summary->Text()));
        QVERIFY(w.Results().ZoneResultsReady);
        QVERIFY(w.ChartItemEnabled(ResultItemOf(ResultItem::HotZoneTemperature).chart));
    }

    // Only a run that ended normally feeds the steel steps and the zone charts, in the session
    // and once the project is opened again; an abnormal end keeps its run log.
    void anAbnormalEndNeverFeedsTheSteelSteps()
    {
        struct Row {
            const char* name;
            QStringList end;
            bool normal;
        };
        const Row rows[] = {
            {"ran to its end", kNormalEnd, true},
            {"the host dies mid-run", kHostDies, false},
        };
        for (const Row& row : rows) {
            const RowNote note(row.name);
            const GoldenProgram scripted(RunScript(row.end));
            QVERIFY(scripted.ready);
            Harness& h = scripted.h();
            MainWindow& w = scripted.w();
            const QString& project = scripted.project;

            QVERIFY(RunZone(w));
            QCOMPARE(h.Prompts().isEmpty(), row.normal);
            for (const bool reopened : {false, true}) {
                const RowNote when(reopened ? "opened again" : "after the run");
                if (reopened) {
                    QVERIFY(w.Commands().OpenAnalysis(project));
                }
                QCOMPARE(w.Results().ZoneResultsReady, row.normal);
                QCOMPARE(QFile::exists(Sibling(project, QStringLiteral("pri"))), row.normal);
                QVERIFY(QFile::exists(Sibling(project, QStringLiteral("OUT"))));
                QCOMPARE(w.ChartItemEnabled(ResultItemOf(ResultItem::HotZoneTemperature).chart), row.normal);
#ifdef FYREL_HAVE_STEELPAGES
                QCOMPARE(StepEnabled(w, step::kSteelTemperature), row.normal);
#endif
            }
        }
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

#ifdef FYREL_HAVE_STEELPAGES
    // A design moment and kappa2 typed on the element page stay through a change of the steel
    // grade, into the file and back.
    void aTypedDesignMomentSurvivesAGradeChange()
    {
        const GoldenProgram golden;
        QVERIFY(golden.ready);
        MainWindow& w = golden.w();
        const QString& project = golden.project;
        Page* element = w.PageAt(page::kElement);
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
#endif
};

int RunUserWorkTests(int argc, char** argv)
{
    UserWorkTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::frame::test

#include "user_work_test.moc"
