#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/server.h"
#include "platform/files/run_files.h"
#include "tests/host/host_folder.h"
#include "tests/host/host_process.h"

namespace fyrel::host::test {
namespace {

using Lines = std::vector<std::string>;

std::string Overflow()
{
    return "Overflow" + std::string(42, ' ');
}

// One whole run of Server against the scripted engine, seen from the main program's side.
TEST(Server, RelaysEachRunInTheOrderOfTheProtocol)
{
    struct Row {
        const char* name;
        HostFolder::Engine engine;
        const char* locale;
        Lines script;
        int stopAfterReport; // 0: never
        Lines texts;         // after the two handshake texts
        int exitStatus;
        Lines engineLog; // after its "path" line
    };
    const Row rows[] = {
        {"normal run",
         HostFolder::Engine::Fake,
         "C.UTF-8",
         {"report 0 293.15", "report 10 300.5", "report 20.25 345.6"},
         0,
         {"Time0", "Temp293.15", "Time10", "Temp300.5", "Time20.25", "Temp345.6", "End"},
         host::kHostNormal,
         {"report 1", "stop 1 0", "report 2", "stop 2 0", "report 3", "stop 3 0"}},
        {"comma locale sends the numbers as a point locale does",
         HostFolder::Engine::Fake,
         "de_DE.UTF-8",
         {"report 0 293.15", "report 61.75 345.6"},
         0,
         {"Time0", "Temp293.15", "Time61.75", "Temp345.6", "End"},
         host::kHostNormal,
         {"report 1", "stop 1 0", "report 2", "stop 2 0"}},
        {"point locale keeps decimals",
         HostFolder::Engine::Fake,
         "C.UTF-8",
         {"report 61.75 345.6"},
         0,
         {"Time61.75", "Temp345.6", "End"},
         host::kHostNormal,
         {"report 1", "stop 1 0"}},
        {"stop after report 2: End next, the engine sees -1 at report 3, User break not relayed",
         HostFolder::Engine::Fake,
         "C.UTF-8",
         {"report 0 293", "report 10 300", "report 20 310", "report 30 320"},
         2,
         {"Time0", "Temp293", "Time10", "Temp300", "End"},
         host::kHostNormal,
         {"report 1", "stop 1 0", "report 2", "stop 2 0", "report 3", "stop 3 -1", "user break"}},
        {"stop at the first report",
         HostFolder::Engine::Fake,
         "C.UTF-8",
         {"report 0 293", "report 10 300"},
         1,
         {"Time0", "Temp293", "End"},
         host::kHostNormal,
         {"report 1", "stop 1 0", "report 2", "stop 2 -1", "user break"}},
        {"breakdown the engine survives: Overflow relayed as it is, then End",
         HostFolder::Engine::Fake,
         "C.UTF-8",
         {"report 0 293", "message Overflow"},
         0,
         {"Time0", "Temp293", Overflow(), "End"},
         host::kHostNormal,
         {"report 1", "stop 1 0"}},
        {"breakdown returned as a failure: Overflow relayed, no End",
         HostFolder::Engine::Fake,
         "C.UTF-8",
         {"report 0 293", "message Overflow", "return 1"},
         0,
         {"Time0", "Temp293", Overflow()},
         host::kHostEngineFailed,
         {"report 1", "stop 1 0"}},
        {"fatal model error: no End",
         HostFolder::Engine::Fake,
         "C.UTF-8",
         {"report 0 293", "report 10 300", "return 2"},
         0,
         {"Time0", "Temp293", "Time10", "Temp300"},
         host::kHostEngineFailed,
         {"report 1", "stop 1 0", "report 2", "stop 2 0"}},
        {"library missing: no End", HostFolder::Engine::Missing, "C.UTF-8", {}, 0, {}, host::kHostNoEngine, {}},
        {"library without Zone: no End",
         HostFolder::Engine::NoZoneEntry,
         "C.UTF-8",
         {},
         0,
         {},
         host::kHostNoEngine,
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!LocaleInstalled(row.locale)) {
            ADD_FAILURE() << row.locale << " is not installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
            continue;
        }
        HostFolder folder(row.engine);
        folder.WriteScript(row.script);
        HostProcess host(folder.Server(), {std::string("LC_ALL=") + row.locale});
        const Conversation seen = Converse(host, folder.BasePath(), row.stopAfterReport);

        EXPECT_EQ(seen.handshake, (Lines{std::to_string(host.HostDescriptor()), std::to_string(host.Pid())}));
        EXPECT_EQ(seen.texts, row.texts);
        EXPECT_EQ(seen.exitStatus, row.exitStatus);
        Lines log = folder.EngineLog();
        if (row.engine == HostFolder::Engine::Fake) {
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.front(), "path " + folder.BasePath() + " " + std::to_string(folder.BasePath().size()));
            log.erase(log.begin());
        }
        EXPECT_EQ(log, row.engineLog);
    }
}

TEST(Server, ClosedBeforeAnyRunSendsEndAndLeavesTheEngineAlone)
{
    HostFolder folder;
    folder.WriteScript({"report 0 293"});
    HostProcess host(folder.Server());
    const Conversation seen = Converse(host, std::nullopt);
    EXPECT_EQ(seen.handshake.size(), 2u);
    EXPECT_EQ(seen.texts, Lines{"End"});
    EXPECT_EQ(seen.exitStatus, host::kHostNormal);
    EXPECT_TRUE(folder.EngineLog().empty());
}

// While the main program holds back an acknowledgement the engine stays inside that report.
TEST(Server, EngineIsNeverAheadOfTheAcknowledgedTexts)
{
    HostFolder folder;
    folder.WriteScript(Reports(3));
    HostProcess host(folder.Server());
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(host.NextText());
        if (i == 1) {
            host.SendRunPath(folder.BasePath());
        }
        host.Ack();
    }
    for (int report = 1; report <= 3; ++report) {
        for (const char* prefix : {"Time", "Temp"}) {
            const auto text = host.NextText();
            ASSERT_TRUE(text);
            EXPECT_EQ(text->substr(0, 4), prefix);
            EXPECT_TRUE(host.Silent()) << "a text came before the acknowledgement";
            EXPECT_EQ(folder.EngineLog().back(), "report " + std::to_string(report))
                << "the engine went on while " << *text << " waited";
            host.Ack();
        }
    }
    EXPECT_EQ(host.NextText(), "End");
    host.Ack();
    EXPECT_EQ(host.Wait(), host::kHostNormal);
}

// The main program dies in the middle of report 3 (its end of the channel closes, as the kernel
// closes it for a killed process): the engine is stopped at report 4 and the host ends.
TEST(Server, MainProgramGoneStopsTheEngineAtItsNextReport)
{
    HostFolder folder;
    folder.WriteScript(Reports(50));
    HostProcess host(folder.Server());
    const Conversation before = [&] {
        Conversation seen;
        while (auto text = host.NextText()) {
            (seen.handshake.size() < 2 ? seen.handshake : seen.texts).push_back(*text);
            if (seen.handshake.size() == 2 && seen.texts.empty()) {
                host.SendRunPath(folder.BasePath());
            }
            if (seen.texts.size() == 5) {
                break; // "Time20", the third report's first text, left unacknowledged
            }
            host.Ack();
        }
        return seen;
    }();
    ASSERT_EQ(before.texts.back(), "Time20");
    host.CloseChannel();
    EXPECT_EQ(host.Wait(), host::kHostMainGone);
    const Lines log = folder.EngineLog();
    ASSERT_GE(log.size(), 4u);
    // The engine's stop reads as the user's; the line after it says who went (CR LF ended).
    EXPECT_EQ((Lines{log.end() - 4, log.end()}),
              (Lines{"report 4", "stop 4 -1", "user break",
                     std::string(platform::kRunProblem) + std::string(host::kMainGoneReason) + "\r"}));
}

// A host held up while its main program went and a later run of the project began: the line it
// adds goes into its own run's log, which it holds open, never into the later run's log that now
// bears the name.
TEST(Server, AHostWhoseMainProgramWentWritesNothingIntoALaterRunsLog)
{
    HostFolder folder;
    folder.WriteScript(Reports(50));
    HostProcess host(folder.Server());
    int texts = 0;
    while (auto text = host.NextText()) {
        if (++texts == 2) {
            host.SendRunPath(folder.BasePath());
        }
        if (texts == 2 + 5) {
            break; // the third report under way, as a held host would be
        }
        host.Ack();
    }
    const std::filesystem::path log = folder.BasePath() + ".OUT";
    const std::filesystem::path earlier = folder.BasePath() + ".earlier";
    // The later run deletes the log of the run before and makes its own.
    std::filesystem::rename(log, earlier);
    const std::string laterLog = "later run, first line\r\nlater run, last line\r\n";
    std::ofstream(log, std::ios::binary) << laterLog;
    host.CloseChannel();
    EXPECT_EQ(host.Wait(), host::kHostMainGone);

    const auto bytes = [](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    EXPECT_EQ(bytes(log), laterLog);
    const std::string held = bytes(earlier);
    EXPECT_TRUE(held.ends_with(std::string(platform::kRunProblem) + std::string(host::kMainGoneReason) + "\r\n"))
        << held;
}

TEST(Server, RefusesAnArgumentThatIsNotItsChannel)
{
    const struct Row {
        const char* name;
        std::vector<std::string> arguments;
    } rows[] = {
        {"no argument", {}},
        {"two arguments", {"3", "4"}},
        {"empty", {""}},
        {"not a number", {"abc"}},
        {"trailing text", {"5x"}},
        {"negative", {"-5"}},
        {"too large", {"99999999999"}},
        {"no open descriptor", {"987"}},
        {"standard error is no channel", {"2"}},
    };
    HostFolder folder;
    folder.WriteScript({"report 0 293"});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HostProcess host(folder.Server(), {}, row.arguments);
        EXPECT_EQ(host.NextText(), std::nullopt) << "a text was sent";
        EXPECT_EQ(host.Wait(), host::kHostBadArgument);
    }
    EXPECT_TRUE(folder.EngineLog().empty());
}

// End to end with the computation library itself. It runs once libFyrel.so is built into bin/
// and a solver input lies at tests/fixtures/host/real_engine/run.dat; until then it is skipped.
TEST(ServerWithRealEngine, NormalRunEndsWithEnd)
{
    namespace fs = std::filesystem;
    const std::string library = std::string(FYREL_BIN_DIR) + "/libFyrel.so";
    const std::string input = std::string(FYREL_FIXTURES) + "/host/real_engine/run.dat";
    if (!fs::exists(library) || !fs::exists(input)) {
        GTEST_SKIP() << "needs " << library << " and " << input;
    }
    HostFolder folder(library);
    fs::copy_file(input, folder.BasePath() + ".dat");
    HostProcess host(folder.Server(), {"LC_ALL=C.UTF-8"});
    const Conversation seen = Converse(host, folder.BasePath());
    ASSERT_GE(seen.texts.size(), 3u);
    EXPECT_EQ(seen.texts.back(), "End");
    for (std::size_t i = 0; i + 1 < seen.texts.size(); ++i) {
        EXPECT_EQ(seen.texts[i].substr(0, 4), i % 2 == 0 ? "Time" : "Temp") << "text " << i;
    }
    EXPECT_EQ(seen.texts.front(), "Time0");
    EXPECT_EQ(seen.exitStatus, host::kHostNormal);
}

} // namespace
} // namespace fyrel::host::test
