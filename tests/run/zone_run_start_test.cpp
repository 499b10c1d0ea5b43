// What happens between the click of "&Zone Temperature" and the start of the host: the project
// saved first, and the refusals that start no run.
#include <gtest/gtest.h>
#include "tests/zone_rows.h"

#include <filesystem>
#include <functional>
#include <string>

#include "app/run/calc/zone_run.h"
#include "platform/services/message_box.h"
#include "tests/host/host_folder.h"
#include "zone_run_recording_view.h"
#include "zone_run_test_run.h"

namespace fyrel::run::test {
namespace {

using fyrel::host::test::HostFolder;
namespace msg = platform::msg;

const QString kSaveFirst = QStringLiteral("You must save data before continuing.\r\nSave new values to file ?");

// The window's calls of a run that starts and ends complete with an empty run log; the steel
// results of the member heated by the hot zone go when it starts.
QStringList StartedAndEnded(const QString& fileName)
{
    return {QStringLiteral("EnterRunLayout"),    QStringLiteral("ZoneResultsReady:false"),
            QStringLiteral("BusyPointer:on"),    QStringLiteral("Status:Writing Files. Please Wait ... "),
            QStringLiteral("ClearSteelResults"), QStringLiteral("Status:Computing... Press Esc to Cancel."),
            QStringLiteral("StartRunGraph"),     QStringLiteral("BusyPointer:off"),
            QStringLiteral("LeaveRunLayout"),    QStringLiteral("Status:") + fileName,
            QStringLiteral("BusyPointer:off"),   QStringLiteral("ZoneResultsReady:true"),
            QStringLiteral("ShowResultItems"),   QStringLiteral("ShowRunSummary"),
            QStringLiteral("EnableSteps")};
}

// A run that reaches the end of calculation (7200 s) with one row.
const std::vector<std::string> kCompleteRun = {"write pri h", "write pri h", "write pri " + fyrel::test::ZoneRow(7200)};

TEST(ZoneRunStart, SavesTheProjectFirstOrStartsNothing)
{
    // The project's base path: a name 110 characters long takes it past the 124 the engine takes.
    const QString longName = QString(110, QLatin1Char('n'));
    struct Box {
        QString prompt; // the whole prompt, or its start when `starts` is set
        int style;
        QString title;
        bool starts = false;
    };
    struct Row {
        const char* name;
        std::function<void(document::ProjectData&, RecordingView&)> arrange;
        QList<int> answers;
        std::vector<Box> boxes;
        QStringList calls;
        bool projectFile; // "run.fyr" written
        bool dirtyAfter;
    };
    const Box saveFirst{kSaveFirst, msg::kQuestion + msg::kYesNo, QStringLiteral("Fyrel v2.2")};
    const auto untitled = [](document::ProjectData& project, RecordingView&) { project.ProjectName.clear(); };
    // Save As names the project and writes it; unsaved changes are then saved.
    const auto savedAs = [](document::ProjectData& project, RecordingView& view) {
        const QString name = project.ProjectName;
        project.ProjectName.clear();
        view.saveFileAs = [&project, name] {
            project.ProjectName = name;
            return true;
        };
    };
    QStringList savedAsCalls = StartedAndEnded(QStringLiteral("run.fyr"));
    savedAsCalls.prepend(QStringLiteral("SaveFileAs"));
    QStringList dirtyCalls = StartedAndEnded(QStringLiteral("run.fyr"));
    dirtyCalls.prepend(QStringLiteral("ClearIsDirty"));
    const Row rows[] = {
        {"untitled, answered No", untitled, {msg::kResultNo}, {saveFirst}, {}, false, false},
        {"untitled, question closed", untitled, {}, {saveFirst}, {}, false, false},
        {"untitled, Save As cancelled",
         untitled,
         {msg::kResultYes},
         {saveFirst},
         {QStringLiteral("SaveFileAs")},
         false,
         false},
        {"untitled, saved under a name", savedAs, {msg::kResultYes}, {saveFirst}, savedAsCalls, false, false},
        {"named, nothing unsaved: no write of the project",
         {},
         {},
         {},
         StartedAndEnded(QStringLiteral("run.fyr")),
         false,
         false},
        {"named, unsaved changes written first",
         [](document::ProjectData&, RecordingView& view) { view.dirty = true; },
         {},
         {},
         dirtyCalls,
         true,
         false},
        {"the project file cannot be written: the changes stay unsaved",
         [](document::ProjectData& project, RecordingView& view) {
             project.ProjectFolder += QStringLiteral("missing/");
             view.dirty = true;
         },
         {},
         {{QStringLiteral("Error Save File "), msg::kCritical, QStringLiteral("Fyrel V2.2"), true},
          {QStringLiteral("Could not replace existing file.\r\nCannot continue."), msg::kCritical,
           QStringLiteral("File Save")}},
         {},
         false,
         true},
        {"a base path longer than the engine takes",
         [&longName](document::ProjectData& project, RecordingView&) { project.ProjectName = longName; },
         {},
         {{QStringLiteral("Solver input not written. The path of the project, "), msg::kCritical,
           QStringLiteral("Fyrel V2.2"), true}},
         {QStringLiteral("EnterRunLayout"), QStringLiteral("ZoneResultsReady:false"), QStringLiteral("BusyPointer:on"),
          QStringLiteral("Status:Writing Files. Please Wait ... "), QStringLiteral("LeaveRunLayout"),
          QStringLiteral("Status:") + longName + QStringLiteral(".fyr"), QStringLiteral("BusyPointer:off"),
          QStringLiteral("EnableSteps")},
         false,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HostFolder folder(kScriptedEngine);
        WriteLines(folder.BasePath() + ".script", kCompleteRun);
        document::ProjectData project = ProjectIn(folder);
        RecordingView view;
        if (row.arrange) {
            row.arrange(project, view);
        }
        platform::ScriptedMessageBox box(row.answers);
        platform::ScopedMessageBox scoped(box);
        ZoneRun run(view, project, Q(folder.Server()));

        RunToTheEnd(run);

        EXPECT_EQ(view.calls, row.calls);
        ASSERT_EQ(box.ShownBoxes().size(), static_cast<qsizetype>(row.boxes.size()));
        for (std::size_t i = 0; i < row.boxes.size(); ++i) {
            const platform::ScriptedMessageBox::Shown& shown = box.ShownBoxes()[static_cast<qsizetype>(i)];
            const Box& expected = row.boxes[i];
            if (expected.starts) {
                EXPECT_TRUE(shown.prompt.startsWith(expected.prompt)) << shown.prompt.toStdString();
            } else {
                EXPECT_EQ(shown.prompt, expected.prompt);
            }
            EXPECT_EQ(shown.style, expected.style) << "box " << i;
            EXPECT_EQ(shown.title, expected.title) << "box " << i;
        }
        EXPECT_EQ(std::filesystem::exists(folder.BasePath() + ".fyr"), row.projectFile);
        EXPECT_EQ(view.dirty, row.dirtyAfter);
    }
}

// The steps are greyed during a run, but the waits of the start let a second click through
// before they are: neither then nor during the run does it start anything more.
TEST(ZoneRunStart, ASecondClickStartsNothingMore)
{
    HostFolder folder(kScriptedEngine);
    WriteLines(folder.BasePath() + ".script", {"report 0 293", "report 10 300", "report 20 310", "write pri h",
                                               "write pri h", "write pri " + fyrel::test::ZoneRow(7200)});
    const document::ProjectData project = ProjectIn(folder);
    RecordingView view;
    platform::ScriptedMessageBox box;
    platform::ScopedMessageBox scoped(box);
    ZoneRun run(view, project, Q(folder.Server()));
    view.onPendingEvents = [&] { run.ComputeZoneTemperature(); };
    view.onProgress = [&](const RunProgress&) { run.ComputeZoneTemperature(); };

    RunToTheEnd(run);

    EXPECT_EQ(view.calls.count(QStringLiteral("EnterRunLayout")), 1);
    EXPECT_EQ(view.reports.size(), 3u);
    EXPECT_EQ(view.summaries.size(), 1);
    EXPECT_TRUE(box.ShownBoxes().isEmpty());
}

} // namespace
} // namespace fyrel::run::test
