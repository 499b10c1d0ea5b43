#include "app/run/calc/async_shell.h"

#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/run/calc/run_receiver.h"
#include "host/server.h"
#include "platform/files/run_files.h"
#include "tests/host/host_folder.h"

namespace fyrel::run::test {
namespace {

using host::test::HostFolder;
using Lines = std::vector<std::string>;

// Only a guard against a hung run, never a measure: each run here takes milliseconds.
constexpr int kHangGuardMs = 30000;
// The poll interval of the zone run.
constexpr int kRunPollMs = 1000;
// The stand-in host that sends "End" and ends at once; it opens no file of the run path.
const QString kFakeHost = QStringLiteral(FYREL_FAKE_HOST);
const QString kRunPath = QStringLiteral("/tmp/run");

bool SpinUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kHangGuardMs) {
            return false;
        }
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

struct Report {
    float time;
    float temperature;
    bool operator==(const Report&) const = default;
};

struct RunSeen {
    int terminated = 0;
    bool normalEnd = false;
    QByteArray lastText;
    int messageCount = -1;
    std::vector<Report> draws;
    QStringList errors;
    QString failure;
};

// One zone run as the main window does it: a fresh receiver, the host started, the texts
// handled until Terminated; `stopAfterDraw` > 0 asks for a stop when that report is drawn.
RunSeen ZoneRun(AsyncShell& shell, const QString& program, const QString& runPath, int pollMs, int stopAfterDraw = 0)
{
    RunSeen seen;
    RunReceiver receiver(shell, runPath);
    QObject::connect(&receiver, &RunReceiver::Draw, [&] {
        seen.draws.push_back({receiver.Time(), receiver.Temperature()});
        if (static_cast<int>(seen.draws.size()) == stopAfterDraw) {
            shell.Kill();
        }
    });
    QObject::connect(&receiver, &RunReceiver::ShellError,
                     [&](const QString& message) { seen.errors.push_back(message); });
    QObject::connect(&shell, &AsyncShell::Terminated, &receiver, [&] { ++seen.terminated; });
    EXPECT_TRUE(shell.Shell(program, pollMs));
    EXPECT_TRUE(SpinUntil([&] { return seen.terminated > 0; })) << "no Terminated";
    // A few more polls: Terminated comes once per host.
    SpinUntil([&, ticks = 0]() mutable { return ++ticks > 3; });
    seen.normalEnd = receiver.NormalEnd();
    seen.lastText = receiver.LastText();
    seen.messageCount = receiver.MessageCount();
    seen.failure = shell.Failure();
    return seen;
}

TEST(AsyncShell, RunsServerToTheEndTheTextsTell)
{
    struct Row {
        const char* name;
        HostFolder::Engine engine;
        Lines script;
        int stopAfterDraw;
        bool normalEnd;
        std::vector<Report> draws;
        int messageCount;
        Lines engineLogTail;
        const char* failure; // what the failure says, beside the host's status; nullptr: none
    };
    const Row rows[] = {
        {"normal run",
         HostFolder::Engine::Fake,
         {"report 0 293", "report 10 300", "report 61.75 345.6"},
         0,
         true,
         {{0, 293}, {10, 300}, {61.75f, 345.6f}},
         0,
         {"report 3", "stop 3 0"},
         nullptr},
        {"stopped after the second report",
         HostFolder::Engine::Fake,
         {"report 0 293", "report 10 300", "report 20 310", "report 30 320"},
         2,
         true,
         {{0, 293}, {10, 300}},
         0,
         {"report 3", "stop 3 -1", "user break"},
         nullptr},
        {"breakdown the engine survives",
         HostFolder::Engine::Fake,
         {"report 0 293", "message Overflow"},
         0,
         true,
         {{0, 293}},
         0,
         {"report 1", "stop 1 0"},
         nullptr},
        {"fatal model error",
         HostFolder::Engine::Fake,
         {"report 0 293", "report 10 300", "return 1"},
         0,
         false,
         {{0, 293}, {10, 300}},
         4,
         {"report 2", "stop 2 0"},
         "Server: the engine ended the run with status 1"},
        // The user learns which file is missing, not only the host's status.
        {"engine library missing", HostFolder::Engine::Missing, {}, 0, false, {}, 2, {}, "/libFyrel.so: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HostFolder folder(row.engine);
        folder.WriteScript(row.script);
        AsyncShell shell;
        const RunSeen seen = ZoneRun(shell, QString::fromStdString(folder.Server()),
                                     QString::fromStdString(folder.BasePath()), 0, row.stopAfterDraw);
        EXPECT_EQ(seen.terminated, 1);
        EXPECT_EQ(seen.normalEnd, row.normalEnd) << seen.lastText.toStdString();
        EXPECT_EQ(seen.draws, row.draws);
        EXPECT_EQ(seen.messageCount, row.messageCount);
        EXPECT_TRUE(seen.errors.isEmpty()) << seen.errors.join(' ').toStdString();
        EXPECT_EQ(!seen.failure.isEmpty(), row.failure != nullptr) << seen.failure.toStdString();
        if (row.failure != nullptr) {
            EXPECT_TRUE(seen.failure.contains(QString::fromLatin1(row.failure))) << seen.failure.toStdString();
        }
        const Lines log = folder.EngineLog();
        if (row.engine == HostFolder::Engine::Fake) {
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.front(), "path " + folder.BasePath() + " " + std::to_string(folder.BasePath().size()));
            ASSERT_GE(log.size(), row.engineLogTail.size());
            EXPECT_EQ(Lines(log.end() - static_cast<std::ptrdiff_t>(row.engineLogTail.size()), log.end()),
                      row.engineLogTail);
        }
    }
}

// The host's last text and its end reach the main program in either order; "End" must count.
TEST(AsyncShell, EndFromAHostThatEndsAtOnceIsNeverLost)
{
    constexpr int kRuns = 200;
    for (int run = 1; run <= kRuns; ++run) {
        AsyncShell shell;
        const RunSeen seen = ZoneRun(shell, kFakeHost, kRunPath, 0);
        ASSERT_TRUE(seen.normalEnd) << "run " << run << " ended with \"" << seen.lastText.toStdString() << "\"";
        ASSERT_EQ(seen.terminated, 1) << "run " << run;
        ASSERT_TRUE(seen.failure.isEmpty()) << "run " << run << ": " << seen.failure.toStdString();
    }
}

// A run whose host cannot be started ends abnormally at once, whatever the run before it left: a
// new receiver knows nothing of the earlier "End".
TEST(AsyncShell, HostThatCannotStartEndsAbnormallyEvenAfterANormalRun)
{
    AsyncShell shell;
    const RunSeen first = ZoneRun(shell, kFakeHost, kRunPath, 0);
    ASSERT_TRUE(first.normalEnd);

    const RunSeen missing = ZoneRun(shell, QStringLiteral("/nonexistent/folder/Server"), kRunPath, kRunPollMs);
    EXPECT_EQ(missing.terminated, 1);
    EXPECT_FALSE(missing.normalEnd);
    EXPECT_EQ(missing.lastText, QByteArray());
    EXPECT_EQ(missing.messageCount, 0);
    EXPECT_TRUE(missing.failure.contains(QStringLiteral("could not be started: /nonexistent/folder/Server: ")))
        << missing.failure.toStdString();
}

// The end of the host is seen when it happens, not at a poll: with a poll of an hour every run
// still ends, normally or not, and the texts of a long run all arrive in their order.
TEST(AsyncShell, SeesTheHostsEndAsItHappens)
{
    constexpr int kHourMs = 3600 * 1000;
    constexpr int kManyReports = 2000;
    {
        SCOPED_TRACE("a host that ends at once");
        AsyncShell shell;
        const RunSeen seen = ZoneRun(shell, kFakeHost, kRunPath, kHourMs);
        EXPECT_TRUE(seen.normalEnd);
        EXPECT_EQ(seen.terminated, 1);
    }
    {
        SCOPED_TRACE("a host that cannot be started");
        AsyncShell shell;
        const RunSeen seen = ZoneRun(shell, QStringLiteral("/nonexistent/folder/Server"), kRunPath, kHourMs);
        EXPECT_FALSE(seen.normalEnd);
        EXPECT_EQ(seen.terminated, 1);
    }
    {
        SCOPED_TRACE("a long run");
        HostFolder folder;
        folder.WriteScript(host::test::Reports(kManyReports));
        AsyncShell shell;
        const RunSeen seen =
            ZoneRun(shell, QString::fromStdString(folder.Server()), QString::fromStdString(folder.BasePath()), kHourMs);
        EXPECT_TRUE(seen.normalEnd);
        EXPECT_EQ(seen.terminated, 1);
        ASSERT_EQ(seen.draws.size(), static_cast<std::size_t>(kManyReports));
        for (std::size_t i = 0; i < seen.draws.size(); ++i) {
            ASSERT_EQ(seen.draws[i].time, 10.0f * static_cast<float>(i)) << "report " << i;
        }
    }
}

// A text's handler that waits in a modal message (an "Error Shell" box) while the host ends: no
// later text is handled inside it, the run ends only once it has returned, and the last "End"
// still counts.
TEST(AsyncShell, AnEndWaitsForTheHandlerOfTheLastText)
{
    AsyncShell shell;
    RunReceiver receiver(shell, kRunPath);
    int terminated = 0;
    int terminatedInHandler = 0;
    int textsInHandler = 0;
    bool inHandler = false;
    QObject::connect(&shell, &AsyncShell::Terminated, [&] {
        ++terminated;
        terminatedInHandler += inHandler ? 1 : 0;
    });
    QObject::connect(&shell, &AsyncShell::TextReceived, [&](const QByteArray& text) {
        textsInHandler += inHandler ? 1 : 0;
        if (text != "End") {
            return;
        }
        // The fake host ends without waiting for this text's acknowledgement.
        inHandler = true;
        QEventLoop modal;
        QTimer::singleShot(300, &modal, &QEventLoop::quit);
        modal.exec();
        inHandler = false;
    });
    ASSERT_TRUE(shell.Shell(kFakeHost, 0));
    ASSERT_TRUE(SpinUntil([&] { return terminated > 0; }));
    SpinUntil([&, ticks = 0]() mutable { return ++ticks > 3; });
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(terminatedInHandler, 0);
    EXPECT_EQ(textsInHandler, 0);
    EXPECT_TRUE(receiver.NormalEnd()) << receiver.LastText().toStdString();
}

TEST(AsyncShell, RefusesASecondHostWhileTheFirstIsRunning)
{
    HostFolder folder;
    folder.WriteScript(host::test::Reports(3));
    AsyncShell shell;
    RunReceiver receiver(shell, QString::fromStdString(folder.BasePath()));
    int terminated = 0;
    QObject::connect(&shell, &AsyncShell::Terminated, [&] { ++terminated; });
    ASSERT_TRUE(shell.Shell(QString::fromStdString(folder.Server()), 0));
    EXPECT_TRUE(shell.InUse());
    EXPECT_FALSE(shell.Shell(kFakeHost, 0));
    ASSERT_TRUE(SpinUntil([&] { return terminated > 0; }));
    EXPECT_TRUE(receiver.NormalEnd()) << "the refused start disturbed the running host";
    EXPECT_FALSE(shell.InUse());
    EXPECT_EQ(terminated, 1);
}

// The main program lets go of a run whose host is still going (its side of the channel closes,
// as when the main program is killed): no Terminated, and the host stops the engine at its next
// report and ends by itself.
TEST(AsyncShell, ReleasedDuringARunTheHostStopsWithinOneReport)
{
    // Far more reports than one slice of texts takes: the run is still going when the event loop
    // gets its turn.
    constexpr int kReports = 20000;
    HostFolder folder;
    folder.WriteScript(host::test::Reports(kReports));
    auto shell = std::make_unique<AsyncShell>();
    RunReceiver receiver(*shell, QString::fromStdString(folder.BasePath()));
    int terminated = 0;
    int draws = 0;
    QObject::connect(shell.get(), &AsyncShell::Terminated, [&] { ++terminated; });
    // Let go at the event loop's first turn after the third report, once its handlers have returned.
    QObject::connect(&receiver, &RunReceiver::Draw, [&] {
        if (++draws == 3) {
            QTimer::singleShot(0, [&] { shell.reset(); });
        }
    });
    ASSERT_TRUE(shell->Shell(QString::fromStdString(folder.Server()), 0));
    ASSERT_TRUE(SpinUntil([&] { return shell == nullptr; }));
    const pid_t host = receiver.Window();

    ASSERT_TRUE(SpinUntil([&] { return ::kill(host, 0) != 0 && errno == ESRCH; }))
        << "the host went on after the main side let go";
    EXPECT_EQ(terminated, 0);
    EXPECT_LT(draws, kReports);
    const Lines log = folder.EngineLog();
    ASSERT_GE(log.size(), 3u);
    // The run log says that the main program went, after the engine's own stop line.
    EXPECT_EQ(log.back(), std::string(platform::kRunProblem) + std::string(host::kMainGoneReason) + "\r");
    EXPECT_EQ(log[log.size() - 2], "user break");
    const Lines lastReport{"stop " + std::to_string(draws + 1) + " -1", "stop " + std::to_string(draws + 2) + " -1"};
    EXPECT_NE(std::find(lastReport.begin(), lastReport.end(), log[log.size() - 3]), lastReport.end())
        << "stopped at \"" << log[log.size() - 3] << "\" after " << draws << " reports drawn";
}

} // namespace
} // namespace fyrel::run::test
