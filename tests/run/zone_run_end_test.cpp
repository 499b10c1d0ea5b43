// How a zone run ends, driven as the main window drives it: the real solver input writer and the
// real host Server, with a scripted engine library (or the computation library itself) beside it.
#include <csignal>
#include <cstring>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/zone_rows.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/run/calc/zone_run.h"
#include "app/run/calc/zone_run_end.h"
#include "app/run/calc/zone_run_log.h"
#include "platform/services/message_box.h"
#include "tests/host/host_folder.h"
#include "zone_run_recording_view.h"
#include "zone_run_test_run.h"

namespace fyrel::run::test {
namespace {

using fyrel::host::test::HostFolder;
using Lines = std::vector<std::string>;

const QString kAbnormal = kAbnormalRunTermination;

// The zone result file's two header lines and rows at the times given (s), as the engine writes
// them; the end of calculation of the test project is 7200 s, its largest time step 10 s.
Lines PriRows(std::initializer_list<double> times)
{
    Lines script = {"write pri  Time   Zone", "write pri  [s]    [C]"};
    for (const double time : times) {
        script.push_back("write pri " + fyrel::test::ZoneRow(time));
    }
    return script;
}

Lines Join(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(ZoneRunEnd, TellsTheOutcomeFromThisRunAlone)
{
    enum class Host { Scripted, NoEngine, NoServer };
    enum class End { Complete, Early, Failed };
    struct Row {
        const char* name;
        Host host;
        Lines script;
        int stopAtReport; // 0: no stop
        int pendingStep;
        End end;
        // A run with rows shows this summary; a failed one a message with all of `message`.
        QString summary;
        QStringList message;
        int reports;
    };
    const QString press = QStringLiteral("\r\nPress Esc to close this window.");
    const Row rows[] = {
        {"complete combination run started by the steel step",
         Host::Scripted,
         Join({"log  Fyrel run log", "report 0 293.15",
               "log The maximum fire area (  20.00m\xB2) is greater than 25% of the floor area (  30.00m\xB2).",
               "log  All fire load is burning (Afi = Afi,max): Temperature of zone >500.0\xB0"
               "C at time [s]    120.00",
               "report 60 500",
               "log  All fire load is burning (Afi = Afi,max): Temperature of zone >500.0\xB0"
               "C at time [s]    180.00",
               "log  Switch to one zone: Lower layer Height < 20.0% ocompartment height at time [s]    240.00  ",
               "log  Fully engulfed fire:Temperature of zone >600.0\xB0"
               "C at time [s]    300.00",
               "report 120 873"},
              PriRows({0, 7140, 7200})),
         0,
         5,
         End::Complete,
         QStringLiteral(
             "Results:\r\n\r\n"
             "Fire Area: The maximum fire area (  20.00m²) is greater than 25% of the floor area (  30.00m²).\r\n"
             "All fire load is burning (Afi = Afi,max): Temperature of zone >500.0°C at time [s]    180.00\r\n"
             "Switch to one zone: Lower layer Height < 20.0% ocompartment height at time [s]    240.00\r\n"
             "Fully engulfed fire:Temperature of zone >600.0°C at time [s]    300.00\r\n")
             + press,
         {},
         3},
        {"stopped after the second report: the rows so far, labelled",
         Host::Scripted,
         Join(PriRows({0, 10}), {"log  All fire load is burning (Afi = Afi,max): Temperature of zone >500.0\xB0"
                                 "C at time [s]     10.00",
                                 "report 0 293", "report 10 400", "report 20 500", "report 30 600"}),
         2,
         5,
         End::Early,
         QStringLiteral(
             "Results:\r\n\r\nRun ended early at 10 s of 7200 s: stopped by the user\r\n"
             "All fire load is burning (Afi = Afi,max): Temperature of zone >500.0°C at time [s]     10.00\r\n")
             + press,
         {},
         2},
        {"a model limit after some rows: the later problem line as the reason",
         Host::Scripted,
         Join(PriRows({0, 3600}), {"log  Problem DAT: an earlier problem", "report 0 293", "report 3610 300",
                                   "log  Problem 2ZM: UPPER LAYER THICKNESS Lower then 2 cm", "return 1"}),
         0,
         5,
         End::Early,
         QStringLiteral(
             "Results:\r\n\r\nRun ended early at 3600 s of 7200 s: UPPER LAYER THICKNESS Lower then 2 cm\r\n")
             + press,
         {},
         2},
        {"the host dies in the middle of a row: the complete rows stay",
         Host::Scripted,
         Join(PriRows({0, 60}), {"report 0 293", "report 60 300", "part pri   120.0", "crash"}),
         0,
         5,
         End::Early,
         QStringLiteral("Results:\r\n\r\nRun ended early at 60 s of 7200 s: Server ended by signal 6 (%1).")
             .arg(QString::fromLocal8Bit(::strsignal(SIGABRT))),
         {},
         2},
        {"a problem before any row: a failure",
         Host::Scripted,
         {"write pri  Time", "write pri  [s]", "report 0 293", "log  Problem 2ZM: too thin a layer", "return 1"},
         0,
         5,
         End::Failed,
         {},
         {QStringLiteral(" too thin a layer")},
         1},
        {"an end without any row is no success",
         Host::Scripted,
         {"report 0 293"},
         0,
         3,
         End::Failed,
         {},
         {kNoResultRow, kAbnormal},
         1},
        {"engine library missing",
         Host::NoEngine,
         {},
         0,
         5,
         End::Failed,
         {},
         {QStringLiteral("Server ended with status"), kAbnormal},
         0},
        {"Server missing",
         Host::NoServer,
         {},
         0,
         5,
         End::Failed,
         {},
         {QStringLiteral("Server could not be started"), kAbnormal},
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HostFolder folder(row.host == Host::Scripted ? kScriptedEngine : std::string());
        WriteLines(folder.BasePath() + ".script", row.script);
        // What an earlier run left: it must not speak for this one.
        WriteLines(folder.BasePath() + ".out", {" Problem OLD: left by an earlier run"});
        for (const char* extension : {".pri", ".pwr", ".mas", ".nat", ".stt"}) {
            WriteLines(folder.BasePath() + extension, {"h", "h", "  7200.00    20.00"});
        }
        document::ProjectData project = ProjectIn(folder);
        project.heating.optHeating = 2; // the maximum of both: steel heated in the zone's gas
        RecordingView view;
        view.pendingStep = row.pendingStep;
        platform::ScriptedMessageBox box;
        platform::ScopedMessageBox scoped(box);
        const QString server = row.host == Host::NoServer ? Q(folder.Folder() + "/nowhere/Server") : Q(folder.Server());
        ZoneRun run(view, project, server);
        view.onProgress = [&](const RunProgress&) {
            if (static_cast<int>(view.reports.size()) == row.stopAtReport) {
                run.Kill();
            }
        };

        RunToTheEnd(run);

        const bool rowsKept = row.end != End::Failed;
        EXPECT_TRUE(std::filesystem::exists(folder.BasePath() + ".dat")) << "no solver input";
        EXPECT_EQ(static_cast<int>(view.reports.size()), row.reports);
        EXPECT_EQ(view.zoneResultsReady, rowsKept);
        EXPECT_EQ(view.calls.contains(QStringLiteral("ComputeSteelTemperature")), rowsKept && row.pendingStep == 5);
        EXPECT_EQ(view.calls.count(QStringLiteral("LeaveRunLayout")), 1);
        EXPECT_EQ(view.calls.last(), QStringLiteral("EnableSteps"));
        // Nothing of the earlier run is offered beside this one: its steel went when the run started,
        // and a failed run leaves no zone result either.
        EXPECT_TRUE(view.calls.contains(QStringLiteral("ClearSteelResults")) || row.host != Host::Scripted);
        for (const char* extension : {".nat", ".stt"}) {
            EXPECT_FALSE(std::filesystem::exists(folder.BasePath() + extension)) << extension;
        }
        EXPECT_EQ(std::filesystem::exists(folder.BasePath() + ".pri"), rowsKept);
        EXPECT_EQ(view.calls.contains(QStringLiteral("ShowResultItems")), rowsKept);
        EXPECT_TRUE(view.calls.contains(QStringLiteral("Status:run.fyr")));
        if (rowsKept) {
            ASSERT_EQ(view.summaries.size(), 1);
            EXPECT_TRUE(view.summaries.front().startsWith(row.summary)) << view.summaries.front().toStdString();
            EXPECT_TRUE(box.ShownBoxes().isEmpty()) << box.ShownBoxes().front().prompt.toStdString();
            const run::ZoneRunEnd end = run::ReadZoneRunEnd(project);
            EXPECT_EQ(end.early, row.end == End::Early);
        } else {
            EXPECT_TRUE(view.summaries.isEmpty());
            ASSERT_EQ(box.ShownBoxes().size(), 1);
            const platform::ScriptedMessageBox::Shown& shown = box.ShownBoxes().front();
            for (const QString& part : row.message) {
                EXPECT_TRUE(shown.prompt.contains(part)) << shown.prompt.toStdString();
            }
            EXPECT_EQ(shown.style, platform::msg::kCritical);
            EXPECT_EQ(shown.title, QStringLiteral("Fyrel V2.2"));
        }
    }
}

// The window closes during a run: the run is stopped and waited for. A host that stops in time
// leaves its stop in the run log; one that does not is ended by force after the bound, and the run
// log says so. Either way the rows stay, and nothing is shown or continued: the window is going.
TEST(ZoneRunEnd, ClosingStopsTheRunAndWaitsForItsEnd)
{
    struct Row {
        const char* name;
        Lines afterFirstReport; // a long step first, so that the close comes while the run goes on
        std::chrono::seconds bound;
        QString reason;
    };
    const Row rows[] = {
        {"a host that stops at its next report",
         {"sleep 2000", "report 10 300", "report 20 310"},
         std::chrono::seconds(600),
         QStringLiteral("stopped by the user")},
        {"a host that does not stop in time",
         {"sleep 600000", "report 20 310"},
         std::chrono::seconds(1),
         QStringLiteral("stopped by the user; Server did not end within 1 s and was ended")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HostFolder folder(kScriptedEngine);
        WriteLines(folder.BasePath() + ".script", Join(Join(PriRows({0, 10}), {"report 0 293"}), row.afterFirstReport));
        const document::ProjectData project = ProjectIn(folder);
        RecordingView view;
        view.pendingStep = 5;
        platform::ScriptedMessageBox box;
        platform::ScopedMessageBox scoped(box);
        ZoneRun run(view, project, Q(folder.Server()));
        bool stopped = false;
        // The window's close comes from its event loop, between the host's texts.
        view.onProgress = [&](const RunProgress&) {
            if (!stopped) {
                stopped = true;
                QTimer::singleShot(0, &run, [&run, &row] {
                    run.SetStopBound(row.bound);
                    run.StopForClose();
                });
            }
        };

        RunToTheEnd(run);

        EXPECT_TRUE(stopped);
        EXPECT_TRUE(box.ShownBoxes().isEmpty()) << box.ShownBoxes().front().prompt.toStdString();
        EXPECT_TRUE(view.summaries.isEmpty());
        EXPECT_FALSE(view.calls.contains(QStringLiteral("ComputeSteelTemperature")));
        const run::ZoneRunEnd end = run::ReadZoneRunEnd(project);
        EXPECT_TRUE(end.rows && end.early);
        EXPECT_EQ(end.reason, row.reason);
    }
}

// A run log that is there but cannot be read ends the handling with the failure: neither the
// steel step nor the step enabling follows.
TEST(ZoneRunEnd, AnUnreadableRunLogIsReported)
{
    HostFolder folder(kScriptedEngine);
    WriteLines(folder.BasePath() + ".script", {"report 0 293"});
    std::filesystem::create_directory(folder.BasePath() + ".OUT");
    const document::ProjectData project = ProjectIn(folder);
    RecordingView view;
    view.pendingStep = 5;
    platform::ScriptedMessageBox box;
    platform::ScopedMessageBox scoped(box);
    ZoneRun run(view, project, Q(folder.Server()));

    RunToTheEnd(run);

    ASSERT_EQ(box.ShownBoxes().size(), 1);
    EXPECT_TRUE(
        box.ShownBoxes().front().prompt.startsWith(QStringLiteral("Error Shell Finish 75: Path/File access error (")))
        << box.ShownBoxes().front().prompt.toStdString();
    EXPECT_EQ(box.ShownBoxes().front().style, platform::msg::kCritical);
    EXPECT_TRUE(view.calls.contains(QStringLiteral("LeaveRunLayout")));
    EXPECT_FALSE(view.calls.contains(QStringLiteral("ComputeSteelTemperature")));
    EXPECT_FALSE(view.calls.contains(QStringLiteral("EnableSteps")));
}

// End to end with the computation library itself: the summary holds what its run log holds.
TEST(ZoneRunEnd, RealEngineRunShowsItsRunLog)
{
    const std::string library = std::string(FYREL_BIN_DIR) + "/libFyrel.so";
    if (!std::filesystem::exists(library)) {
        GTEST_SKIP() << "needs " << library;
    }
    HostFolder folder(library);
    const document::ProjectData project = ProjectIn(folder);
    RecordingView view;
    platform::ScriptedMessageBox box;
    platform::ScopedMessageBox scoped(box);
    ZoneRun run(view, project, Q(folder.Server()));

    RunToTheEnd(run);

    EXPECT_TRUE(box.ShownBoxes().isEmpty()) << box.ShownBoxes().front().prompt.toStdString();
    EXPECT_TRUE(view.zoneResultsReady);
    ASSERT_EQ(view.summaries.size(), 1);
    RunLog log;
    ASSERT_EQ(ReadRunLog(project.ProjectFolder + project.ProjectName, log), 0);
    ASSERT_TRUE(log.exists);
    ASSERT_FALSE(log.verdict.isEmpty()) << "the engine wrote no fire-size verdict";
    EXPECT_TRUE(view.summaries.front().startsWith(QStringLiteral("Results:\r\n\r\nFire Area: The maximum fire area (")))
        << view.summaries.front().toStdString();
    EXPECT_EQ(view.summaries.front(), RunSummaryText(log));
    // The reports run from the start to the end of calculation.
    ASSERT_GE(view.reports.size(), 2u);
    EXPECT_EQ(view.reports.front().percent, 0);
    EXPECT_EQ(view.reports.front().barX, 0);
    EXPECT_EQ(view.reports.back().percent, 100);
    EXPECT_GT(view.reports.back().barHeight, 0);
}

// The installed program's run: the zone run starts the Server of the installed folder, which loads
// the computation library beside it. Run by the install entry of CTest once the build is installed
// (FYREL_INSTALLED_FOLDER); without that folder there is nothing installed to run.
TEST(ZoneRunInstalled, RunsTheServerOfTheInstalledFolder)
{
    const char* installed = std::getenv("FYREL_INSTALLED_FOLDER");
    if (installed == nullptr) {
        GTEST_SKIP() << "runs from the install entry";
    }
    const std::string server = std::string(installed) + "/Server";
    ASSERT_TRUE(std::filesystem::exists(server)) << server;
    // The project's folder only: its Server and library are not the ones that run.
    HostFolder folder(std::string(installed) + "/libFyrel.so");
    const document::ProjectData project = ProjectIn(folder);
    RecordingView view;
    platform::ScriptedMessageBox box;
    platform::ScopedMessageBox scoped(box);
    ZoneRun run(view, project, Q(server));

    RunToTheEnd(run);

    EXPECT_TRUE(box.ShownBoxes().isEmpty()) << box.ShownBoxes().front().prompt.toStdString();
    EXPECT_TRUE(view.zoneResultsReady);
    ASSERT_EQ(view.summaries.size(), 1);
    EXPECT_TRUE(view.summaries.front().startsWith(QStringLiteral("Results:\r\n\r\nFire Area: The maximum fire area (")))
        << view.summaries.front().toStdString();
}

} // namespace
} // namespace fyrel::run::test
