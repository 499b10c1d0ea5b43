/*
 * Checks at which times PrintSchedule asks for rows and when it ends a run, with a simple stepping
 * loop in place of the integrator. At each time the loop asks RowDue, calls AfterRow only once a
 * row is taken, stops when that returns false, and otherwise steps towards Target.
 */
#include "engine/print_schedule.h"

#include <vector>

#include <gtest/gtest.h>

namespace fyrel::engine::test {
namespace {

// Row times of a run whose integrator takes steps of at most 1 s and stops at each target, as a
// real one reaches its targets in one step or several.
std::vector<double> RowTimes(double dt, double printStep, double endTime)
{
    PrintSchedule schedule(dt, printStep, endTime);
    std::vector<double> rows;
    double t = 0.0;
    for (int guard = 0; guard < 1000000; ++guard) {
        // Also asked between targets: with step 3 and print 10 the loop passes 10 and 11, where
        // the print time has come, but the row must wait for the target at 12.
        if (schedule.RowDue(t)) {
            rows.push_back(t);
            if (!schedule.AfterRow()) {
                return rows;
            }
        }
        const double target = schedule.Target();
        // The last step takes the target's own value instead of adding to t, so the row times can
        // be compared exactly.
        t = target - t > 1.0 ? t + 1.0 : target;
    }
    ADD_FAILURE() << "the run never ended";
    return rows;
}

TEST(DriverSchedule, RowTimes)
{
    struct Case {
        const char* name;
        double dt;
        double printStep;
        double endTime;
        std::vector<double> expectedStart; // the first rows
        double expectedLast;
        std::size_t expectedCount;
    };
    // A target equal to the end time does not end the run by itself: with step 10, end 600 and a
    // huge print step the last row is at 610.
    const Case cases[] = {
        {"step 3, print 10: first target at or past each print time",
         3.0,
         10.0,
         60.0,
         {0.0, 12.0, 21.0, 30.0, 42.0, 51.0, 60.0},
         60.0,
         7},
        {"step 10, print 60, end 3600", 10.0, 60.0, 3600.0, {0.0, 60.0, 120.0}, 3600.0, 61},
        {"step 10, print 60, end 3590 goes on to 3600", 10.0, 60.0, 3590.0, {0.0, 60.0, 120.0}, 3600.0, 61},
        {"step 60, print 10: a row at every target", 60.0, 10.0, 600.0, {0.0, 60.0, 120.0, 180.0}, 600.0, 11},
        {"end 0: only the row at time 0", 10.0, 60.0, 0.0, {0.0}, 0.0, 1},
        {"step 3, print 10, end 25: the first target past the end is the last",
         3.0,
         10.0,
         25.0,
         {0.0, 12.0, 21.0, 27.0},
         27.0,
         4},
        {"print step past the end: no more than one target past it", 10.0, 1e9, 600.0, {0.0, 610.0}, 610.0, 2},
    };
    for (const Case& c : cases) {
        const std::vector<double> rows = RowTimes(c.dt, c.printStep, c.endTime);
        ASSERT_GE(rows.size(), c.expectedStart.size()) << c.name;
        for (std::size_t i = 0; i < c.expectedStart.size(); ++i) {
            EXPECT_EQ(rows[i], c.expectedStart[i]) << c.name << ", row " << i;
        }
        EXPECT_EQ(rows.back(), c.expectedLast) << c.name;
        EXPECT_EQ(rows.size(), c.expectedCount) << c.name;
    }
}

} // namespace
} // namespace fyrel::engine::test
