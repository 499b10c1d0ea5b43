#include "app/run/calc/progress_pacer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace fyrel::run::test {
namespace {

// Only a guard against a hung event loop, never a measure.
constexpr int kHangGuardMs = 30000;

RunProgress Report(int index)
{
    RunProgress report;
    report.percent = index;
    report.barX = index;
    return report;
}

struct Shown {
    std::vector<int> bars;     // every report's bar column, in the order shown
    std::vector<qint64> times; // when each showing came, ms from the start
};

// Reports that come faster than a screen shows pictures: each is shown once, in order, and the
// window gets them in a few showings at least the interval apart, not one showing each.
TEST(ProgressPacer, ShowsEveryReportInOrderAtAScreensPace)
{
    QElapsedTimer clock;
    clock.start();
    Shown shown;
    ProgressPacer pacer([&](const std::vector<RunProgress>& reports) {
        ASSERT_FALSE(reports.empty());
        shown.times.push_back(clock.elapsed());
        for (const RunProgress& report : reports) {
            shown.bars.push_back(report.barX);
        }
    });
    constexpr int kReports = 3000;
    constexpr int kPerTurn = 100; // reports handled between two turns of the event loop
    std::vector<int> expected;
    for (int i = 0; i < kReports; ++i) {
        pacer.Add(Report(i));
        expected.push_back(i);
        if (i % kPerTurn == kPerTurn - 1) {
            QEventLoop loop;
            QTimer::singleShot(2, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    // The first report shows at once: a run's start is seen without delay.
    ASSERT_FALSE(shown.times.empty());
    EXPECT_EQ(shown.bars.front(), 0);
    // What still waits comes at the end of the interval, or at once when the run ends.
    QElapsedTimer guard;
    guard.start();
    while (shown.bars.size() < expected.size() && guard.elapsed() < 2 * ProgressPacer::kShowIntervalMs) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    pacer.Flush();
    EXPECT_EQ(shown.bars, expected);
    EXPECT_LT(shown.times.size(), expected.size() / 10);
    for (std::size_t i = 1; i + 1 < shown.times.size(); ++i) {
        EXPECT_GE(shown.times[i] - shown.times[i - 1], ProgressPacer::kShowIntervalMs - 1) << "showing " << i;
    }
}

// A report after a quiet spell shows at once, and Flush shows what waits without waiting.
TEST(ProgressPacer, AReportAfterAQuietSpellAndTheEndShowAtOnce)
{
    int showings = 0;
    std::vector<int> bars;
    ProgressPacer pacer([&](const std::vector<RunProgress>& reports) {
        ++showings;
        for (const RunProgress& report : reports) {
            bars.push_back(report.barX);
        }
    });
    pacer.Add(Report(1));
    EXPECT_EQ(showings, 1);
    pacer.Add(Report(2));
    pacer.Add(Report(3));
    EXPECT_EQ(showings, 1) << "shown again within the interval";
    pacer.Flush();
    EXPECT_EQ(showings, 2);
    EXPECT_EQ(bars, (std::vector<int>{1, 2, 3}));
    pacer.Flush();
    EXPECT_EQ(showings, 2) << "nothing waited";

    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() <= ProgressPacer::kShowIntervalMs && quiet.elapsed() < kHangGuardMs) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    pacer.Add(Report(4));
    EXPECT_EQ(showings, 3);
    EXPECT_EQ(bars.back(), 4);
}

} // namespace
} // namespace fyrel::run::test
