// How a zone run ends, driven as the main window drives it: the real solver input writer and the
// real host Server, with a scripted engine library (or the computation library itself) beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/run/zonerun.h"
#include "app/run/zonerunlog.h"
#include "platform/services/message_box.h"
#include "tests/host/hostfolder.h"
#include "zonerun_recordingview.h"
#include "zonerun_testrun.h"

namespace fyrel::run::test {
namespace {

using fyrel::test::HostFolder;
using Lines = std::vector<std::string>;

const QString kAbnormal = kAbnormalRunTermination;

TEST(ZoneRunEnd, TellsTheOutcomeFromThisRunAlone) {
  enum class Host { Scripted, NoEngine, NoServer };
  struct Row {
    const char* name;
    Host host;
    Lines script;
    int stopAtReport;  // 0: no stop
    int pendingStep;
    // A normal end shows this summary; an abnormal one a message with all of `message`.
    bool normal;
    QString summary;
    QStringList message;
    int reports;
    bool steelFollows;
  };
  const Row rows[] = {
      {"normal end of a combination run started by the steel step", Host::Scripted,
       {"log  Fyrel run log", "report 0 293.15",
        "log The maximum fire area (  20.00m\xB2) is greater than 25% of the floor area (  30.00m\xB2).",
        "log  All fire load is burning (Afi = Afi,max): Temperature of zone >500.0\xB0" "C at time [s]    120.00",
        "report 60 500",
        "log  All fire load is burning (Afi = Afi,max): Temperature of zone >500.0\xB0" "C at time [s]    180.00",
        "log  Switch to one zone: Lower layer Height < 20.0% ocompartment height at time [s]    240.00  ",
        "log  Fully engulfed fire:Temperature of zone >600.0\xB0" "C at time [s]    300.00",
        "report 120 873"},
       0, 5, true,
       QStringLiteral("Results:\r\n\r\n"
                      "Fire Area: The maximum fire area (  20.00m²) is greater than 25% of the floor area (  30.00m²).\r\n"
                      "All fire load is burning (Afi = Afi,max): Temperature of zone >500.0°C at time [s]    180.00\r\n"
                      "Switch to one zone: Lower layer Height < 20.0% ocompartment height at time [s]    240.00\r\n"
                      "Fully engulfed fire:Temperature of zone >600.0°C at time [s]    300.00\r\n"
                      "\r\nPress Esc to close this window."),
       {}, 3, true},
      {"a run log without any line of the summary", Host::Scripted, {"report 0 293"}, 0, 3, true,
       QStringLiteral("Results:\r\n\r\n\r\nPress Esc to close this window."), {}, 1, false},
      {"stopped after the second report: the log so far", Host::Scripted,
       {"log  All fire load is burning (Afi = Afi,max): Temperature of zone >500.0\xB0" "C at time [s]     10.00",
        "report 0 293", "report 10 400", "report 20 500",
        "log  Switch to one zone: Area of fire > 50.0% of floor area at time [s]     25.00", "report 30 600"},
       2, 5, true,
       QStringLiteral("Results:\r\n\r\n"
                      "All fire load is burning (Afi = Afi,max): Temperature of zone >500.0°C at time [s]     10.00\r\n"
                      "\r\nPress Esc to close this window."),
       {}, 2, true},
      {"fatal model error: the later problem line from its 14th character", Host::Scripted,
       {"log  Problem DAT: an earlier problem", "report 0 293", "report 10 300",
        "log  Problem 2ZM: too thin a layer", "return 1"},
       0, 5, false, {}, {QStringLiteral(" too thin a layer")}, 2, false},
      {"the host dies mid-run", Host::Scripted, {"report 0 293", "report 10 300", "crash"}, 0, 5, false, {},
       {QStringLiteral("Server ended abnormally"), kAbnormal}, 2, false},
      {"a problem line of 13 characters says nothing of its own", Host::Scripted,
       {"report 0 293", "log  Problem RUN:", "return 1"}, 0, 3, false, {},
       {QStringLiteral("Server ended with status 1.\r\n") + kAbnormal}, 1, false},
      {"engine library missing", Host::NoEngine, {}, 0, 5, false, {},
       {QStringLiteral("Server ended with status"), kAbnormal}, 0, false},
      {"Server missing", Host::NoServer, {}, 0, 5, false, {},
       {QStringLiteral("Server could not be started"), kAbnormal}, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HostFolder folder(row.host == Host::Scripted ? kScriptedEngine : std::string());
    WriteLines(folder.BasePath() + ".script", row.script);
    // What an earlier run left: it must not speak for this one.
    WriteLines(folder.BasePath() + ".out", {" Problem OLD: left by an earlier run"});
    for (const char* extension : {".pri", ".pwr", ".mas"}) {
      WriteLines(folder.BasePath() + extension, {"0"});
    }
    const document::ProjectData project = ProjectIn(folder);
    RecordingView view;
    view.pendingStep = row.pendingStep;
    platform::ScriptedMessageBox box;
    platform::ScopedMessageBox scoped(box);
    const QString server =
        row.host == Host::NoServer ? Q(folder.Folder() + "/nowhere/Server") : Q(folder.Server());
    ZoneRun run(view, project, server);
    view.onProgress = [&](const RunProgress&) {
      if (static_cast<int>(view.reports.size()) == row.stopAtReport) {
        run.Kill();
      }
    };

    RunToTheEnd(run);

    EXPECT_TRUE(std::filesystem::exists(folder.BasePath() + ".dat")) << "no solver input";
    EXPECT_EQ(static_cast<int>(view.reports.size()), row.reports);
    EXPECT_EQ(view.zoneResultsReady, row.normal);
    EXPECT_EQ(view.calls.contains(QStringLiteral("ComputeSteelTemperature")), row.steelFollows);
    EXPECT_EQ(view.calls.count(QStringLiteral("LeaveRunLayout")), 1);
    EXPECT_EQ(view.calls.last(), QStringLiteral("EnableSteps"));
    // Zone results a run broke off in would pass for the whole fire: an abnormal end of a run
    // whose engine ran (and wrote a log) leaves none; a host that never ran the engine touched
    // none of the earlier run's. The run log stays, to show why.
    const bool engineRan = row.host == Host::Scripted;
    for (const char* extension : {".pri", ".pwr", ".mas"}) {
      EXPECT_EQ(std::filesystem::exists(folder.BasePath() + extension), row.normal || !engineRan) << extension;
    }
    EXPECT_EQ(std::filesystem::exists(folder.BasePath() + ".OUT"), engineRan);
    EXPECT_EQ(view.calls.contains(QStringLiteral("EnableZoneCharts:all")), row.normal);
    EXPECT_TRUE(view.calls.contains(QStringLiteral("Status:run.fyr")));
    if (row.normal) {
      EXPECT_EQ(view.summaries, QStringList{row.summary});
      EXPECT_TRUE(box.ShownBoxes().isEmpty()) << box.ShownBoxes().front().prompt.toStdString();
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

// A run log that is there but cannot be read ends the handling with the failure: neither the
// steel step nor the step enabling follows.
TEST(ZoneRunEnd, AnUnreadableRunLogIsReported) {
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
  EXPECT_TRUE(box.ShownBoxes().front().prompt.startsWith(QStringLiteral("Error Shell Finish 75: Path/File access error (")))
      << box.ShownBoxes().front().prompt.toStdString();
  EXPECT_EQ(box.ShownBoxes().front().style, platform::msg::kCritical);
  EXPECT_TRUE(view.calls.contains(QStringLiteral("LeaveRunLayout")));
  EXPECT_FALSE(view.calls.contains(QStringLiteral("ComputeSteelTemperature")));
  EXPECT_FALSE(view.calls.contains(QStringLiteral("EnableSteps")));
}

// End to end with the computation library itself: the summary holds what its run log holds.
TEST(ZoneRunEnd, RealEngineRunShowsItsRunLog) {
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

}  // namespace
}  // namespace fyrel::run::test
