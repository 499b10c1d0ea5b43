/*
 * Runs whole simulations of small generated rooms and compares the files they leave and the
 * reports they make with expected text and numbers. Each test fills in a SolverInputOptions; the
 * fixture writes it as Room.DAT in a scratch folder, hands RunZone the path without extension and
 * records the messages and progress reports. The test then reads back the rows of Room.pri, the
 * log in Room.OUT or the extended files. A run leaves its normal course through the stop index, a
 * step hook that changes the state, or a result file replaced or removed under it.
 */
#include "engine/run_driver.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/fixed_format.h"
#include "tests/engine/driver_support.h"

namespace fyrel::engine::test {
namespace {

// What a run reported through its callbacks.
struct Reports {
    std::vector<double> times; // of the progress reports
    // K, one entry for each entry of times, so the same index names a report in both vectors.
    std::vector<double> upperTemperatures;
    std::vector<std::string> messages;
};

// Run does not clear reports_, so the reports of several runs in one test pile up. A test that
// runs in a loop and compares exact messages or report times has to reset reports_ before each
// run.
class DriverRun : public platform::test::ScratchFolderTest {
protected:
    // Runs on a solver input written from the options; the host asks to stop at the report with
    // index stopAt (none when negative).
    RunEnd Run(const SolverInputOptions& options, int stopAt = -1, const StepHook& hook = {})
    {
        WriteBytes(folder_ / "Room.DAT", SolverInput(options));
        RunCallbacks callbacks;
        callbacks.message = [this](std::string_view text) { reports_.messages.emplace_back(text); };
        callbacks.progress = [this, stopAt](double time, double upperTemperature) {
            reports_.times.push_back(time);
            reports_.upperTemperatures.push_back(upperTemperature);
            // The report just stored has index size - 1, so stopAt 0 stops at the first one. That
            // index is 0 or more, so the default of -1 matches no report.
            return static_cast<int>(reports_.times.size()) - 1 == stopAt;
        };
        return RunZone((folder_ / "Room").string(), callbacks, hook);
    }

    std::vector<std::string> Rows() const
    {
        std::vector<std::string> lines = Lines(folder_ / "Room.pri");
        EXPECT_GE(lines.size(), 2U) << "the two header lines";
        // The EXPECT_GE above records a failure but does not leave the function. The min keeps the
        // erase inside the vector when the file has fewer than two lines, and the result is then
        // empty.
        lines.erase(lines.begin(),
                    lines.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(lines.size())));
        return lines;
    }

    std::vector<std::string> RowTimes() const
    {
        std::vector<std::string> times;
        for (const std::string& row : Rows()) {
            times.push_back(row.substr(0, 8));
        }
        return times;
    }

    Reports reports_;
};

// Gives times the form of the first 8 characters of a row, which RowTimes cuts out, so both
// compare as text: 60 becomes four blanks and 60.0.
std::vector<std::string> Times(std::initializer_list<double> times)
{
    std::vector<std::string> fields;
    for (const double t : times) {
        fields.push_back(platform::FormatFixed(t, 8, 1));
    }
    return fields;
}

TEST_F(DriverRun, RowsAtTheFirstTargetAtOrPastEachPrintTime)
{
    struct Case {
        const char* name;
        double dt;
        double printStep;
        double endTime;
        std::vector<std::string> expected;
    };
    std::vector<std::string> everyMinute;
    for (int t = 0; t <= 3600; t += 60) {
        everyMinute.push_back(platform::FormatFixed(t, 8, 1));
    }
    // With a step of 3 s the targets are 3, 6, 9, 12 and so on: print time 10 gets its row at 12,
    // 20 at 21, 30 at 30 itself. An end time of 3590 is a target but no print time, so the last
    // row comes at 3600.
    const Case cases[] = {
        {"step 3, print 10", 3.0, 10.0, 60.0, Times({0, 12, 21, 30, 42, 51, 60})},
        {"step 10, print 60, end 3600", 10.0, 60.0, 3600.0, everyMinute},
        {"step 10, print 60, end 3590", 10.0, 60.0, 3590.0, everyMinute},
        {"step 60, print 10", 60.0, 10.0, 300.0, Times({0, 60, 120, 180, 240, 300})},
        // A print time beyond the end never keeps the run going: the first target past the end
        // time writes the last row.
        {"print step of 999999 s", 10.0, 999999.0, 300.0, Times({0, 310})},
    };
    for (const Case& c : cases) {
        SolverInputOptions options;
        options.dt = c.dt;
        options.printStep = c.printStep;
        options.endTime = c.endTime;
        EXPECT_EQ(Run(options), RunEnd::Completed) << c.name;
        EXPECT_EQ(RowTimes(), c.expected) << c.name;
        EXPECT_TRUE(reports_.messages.empty()) << c.name;
    }
}

TEST_F(DriverRun, ClosedRoomWithoutFireStaysAtRest)
{
    // 20 m2 by 3 m at 293 K and 101325 Pa: the oxygen is 0.23 of the air's mass.
    const std::string oxygen = platform::FormatFixed(101325.0 / 287.04 / 293.0 * 60.0 * 0.23, 10, 3);
    struct Case {
        const char* name;
        int strategy;
        std::string atRest; // the row after its time
    };
    // 293 K prints as 20.000. The one-zone row leaves two fields of 10 characters blank, which
    // keeps the oxygen, 16.626 here, in the same columns as in the two-zone row.
    const Case cases[] = {
        {"two zones", 2, "     0.000    20.000    20.000     2.950" + oxygen + "        0.        0."},
        {"one zone", 1, "     0.000    20.000" + std::string(20, ' ') + oxygen + "        0.        0."},
    };
    for (const Case& c : cases) {
        SolverInputOptions options;
        options.strategy = c.strategy;
        EXPECT_EQ(Run(options), RunEnd::Completed) << c.name;
        const std::vector<std::string> rows = Rows();
        // The default print step of 60 s and end time of 300 s give rows at 0, 60, 120, 180, 240
        // and 300.
        ASSERT_EQ(rows.size(), 6U) << c.name;
        for (const std::string& row : rows) {
            EXPECT_EQ(row.substr(8, c.atRest.size()), c.atRest) << c.name;
            EXPECT_EQ(row.substr(8), rows[0].substr(8)) << c.name << ": every row equals the first";
        }
        // The blanks inside the one-zone row hold their place, so its 20 missing characters are at
        // the end of the row.
        EXPECT_EQ(rows[0].size(), c.strategy == 1 ? 118U : 138U) << c.name;
    }
}

TEST_F(DriverRun, ProgressIsReportedFromTimeZeroAfterEveryReturn)
{
    SolverInputOptions options;
    options.fireRate = 0.05;
    options.openings = 1;
    ASSERT_EQ(Run(options), RunEnd::Completed);
    ASSERT_GE(reports_.times.size(), 2U);
    EXPECT_EQ(reports_.times[0], 0.0);
    EXPECT_EQ(reports_.upperTemperatures[0], 293.0);
    for (std::size_t i = 1; i < reports_.times.size(); ++i) {
        EXPECT_GT(reports_.times[i], reports_.times[i - 1]) << "report " << i;
    }
    // An exact comparison: the last return has to land on the end time itself, not within rounding
    // of it.
    EXPECT_EQ(reports_.times.back(), 300.0);
    EXPECT_GT(reports_.upperTemperatures.back(), 330.0) << "the fire heats the upper layer";
}

TEST_F(DriverRun, StopAtTheFirstReportLeavesTheHeaders)
{
    SolverInputOptions options;
    options.extended = true;
    // The report at time 0 comes before the row at time 0, so a stop there leaves each file with
    // its header lines alone: two in .pri and .mas, one in a wall file.
    EXPECT_EQ(Run(options, 0), RunEnd::Stopped);
    EXPECT_EQ(reports_.times, std::vector<double>{0.0});
    EXPECT_EQ(reports_.messages, std::vector<std::string>{"User break" + std::string(40, ' ')});
    EXPECT_EQ(Lines(folder_ / "Room.pri").size(), 2U);
    EXPECT_EQ(Lines(folder_ / "Room.mas").size(), 2U);
    EXPECT_EQ(Lines(folder_ / "Room.WL4").size(), 1U);
    // The log keeps the stop, so that the rows read as a run that ended early.
    const std::vector<std::string> log = Lines(folder_ / "Room.OUT");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), " User break at time [s]      0.00");
}

TEST_F(DriverRun, NotANumberInTheStateIsABreakdown)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::size_t index;
        double value;
    };
    // With the default two elements in each part the state has 7 gas values, 3 ceiling and 3 floor
    // nodes and 4 walls of 2 x 3 nodes, 37 in all, so index 20 exists and lies past the gas,
    // ceiling and floor values.
    const Case cases[] = {
        {"upper-layer temperature", 1, kNaN},
        {"oxygen mass", 4, kNaN},
        {"a wall node", 20, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        // The messages are compared as a whole list, so one left from the case before would fail
        // this one.
        reports_ = {};
        // The hook writes into the running state itself. From 120 s on it spoils one value, and
        // the row due at 120 s must be missing: the state has to be checked before the row is
        // written.
        const RunEnd end = Run({}, -1, [&c](double t, std::span<double> y) {
            if (t >= 120.0) {
                y[c.index] = c.value;
            }
        });
        EXPECT_EQ(end, RunEnd::Breakdown) << c.name;
        EXPECT_EQ(reports_.messages, std::vector<std::string>{"Overflow" + std::string(42, ' ')}) << c.name;
        EXPECT_EQ(RowTimes(), Times({0, 60})) << c.name << ": the rows written so far remain";
        const std::vector<std::string> log = Lines(folder_ / "Room.OUT");
        ASSERT_FALSE(log.empty()) << c.name;
        EXPECT_EQ(log.back(), " Problem ODE: Numerical breakdown (overflow) at time [s]    120.00") << c.name;
    }
}

TEST_F(DriverRun, AFatalModelErrorEndsTheRunWithItsProblemLine)
{
    // Two zones only: a large fire in a closed room fills it with smoke down to the floor.
    SolverInputOptions options;
    options.fireRate = 0.5;
    options.endTime = 1200.0;
    EXPECT_EQ(Run(options), RunEnd::ModelError);
    EXPECT_TRUE(reports_.messages.empty()) << "no message for a model error";
    const std::vector<std::string> log = Lines(folder_ / "Room.OUT");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), " Problem 2ZM: LOWER LAYER THICKNESS Lower then 10 cm");
    EXPECT_LT(reports_.times.back(), 1200.0);
    EXPECT_GE(Rows().size(), 1U) << "the rows written so far remain";
}

// A result file that takes nothing more (a full disk: /dev/full in its place; the file removed
// under the running engine) ends the run at once, with the rows before it whole in their files and
// a problem line that names the file, instead of computing on to the end time into nothing.
TEST_F(DriverRun, AResultFileThatCannotBeWrittenEndsTheRunAtOnce)
{
    struct Case {
        const char* name;
        const char* extension;
        bool fullDisk; // else the file is removed after the row at 60 s
        std::string reason;
    };
    const Case cases[] = {
        {"a full disk under the zone results", ".pri", true, "No space left on device"},
        {"a full disk under an extended result file", ".mas", true, "No space left on device"},
        {"the zone results removed", ".pri", false, "No such file or directory"},
    };
    for (const Case& c : cases) {
        reports_ = {};
        // Clears the files of the case before: create_symlink throws if its path exists, and a
        // link left at Room.pri would spoil the last case. remove_all deletes the link, not
        // /dev/full behind it.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const std::filesystem::path file = folder_ / (std::string("Room") + c.extension);
        if (c.fullDisk) {
            std::filesystem::create_symlink("/dev/full", file);
        }
        SolverInputOptions options;
        options.extended = true;
        options.endTime = 3600.0;
        bool removed = false;
        const RunEnd end = Run(options, -1, [&](double t, std::span<double>) {
            // The first return past 60 s comes after the row at 60 s is written and before the
            // next one, due at 120 s. The flag keeps the removal to one time.
            if (!c.fullDisk && !removed && t > 60.0) {
                removed = std::filesystem::remove(file);
            }
        });
        EXPECT_EQ(end, RunEnd::ModelError) << c.name;
        // On a full disk the run may end before its first report, so an empty list is allowed
        // there. The removal happens past 60 s, so that case must have reports.
        ASSERT_FALSE(reports_.times.empty() && !c.fullDisk) << c.name;
        if (!reports_.times.empty()) {
            EXPECT_LT(reports_.times.back(), 200.0) << c.name << ": the run ends at the failed write";
        }
        const std::vector<std::string> log = Lines(folder_ / "Room.OUT");
        ASSERT_FALSE(log.empty()) << c.name;
        EXPECT_EQ(log.back(), " Problem RUN: Cannot write the result file " + file.string() + ": " + c.reason)
            << c.name;
        // Only this case can read Room.pri: in the first it is /dev/full, which yields zero bytes
        // without end, and in the last it is gone. The std::string makes == compare characters,
        // not pointers.
        if (std::string(c.extension) == ".mas") {
            EXPECT_EQ(Lines(folder_ / "Room.pri").size(), 2U) << c.name << ": the headers, whole";
        }
    }
}

TEST_F(DriverRun, LargestStateRunsAndOneMoreIsRefused)
{
    // 7 gas values, 11 ceiling and 11 floor nodes, 4 walls of 7 elements in two parts of 8 nodes.
    SolverInputOptions options;
    options.ceilingElements = 10;
    options.floorElements = 10;
    options.wallElements = {7, 7, 7, 7};
    options.endTime = 60.0;
    EXPECT_EQ(Run(options), RunEnd::Completed) << "93 values";
    EXPECT_EQ(RowTimes(), Times({0, 60}));

    // One more ceiling element adds one node: 7 + 12 + 11 + 4 x 2 x 8 = 94, against 93 before.
    options.ceilingElements = 11;
    EXPECT_EQ(Run(options), RunEnd::ModelError) << "94 values";
    const std::vector<std::string> log = Lines(folder_ / "Room.OUT");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().substr(0, 14), " Problem DAT: ");
    EXPECT_NE(log.back().find("94"), std::string::npos) << log.back();
}

TEST_F(DriverRun, ExtendedResultsWithTwoWalls)
{
    SolverInputOptions options;
    options.extended = true;
    options.wallElements = {2, 3};
    options.openings = 1;
    options.fireRate = 0.02;
    options.endTime = 120.0;
    ASSERT_EQ(Run(options), RunEnd::Completed);
    // The whole folder is compared, so an extra file fails as much as a missing one. Capitals sort
    // before small letters, which puts Room.WU2 ahead of Room.cei.
    EXPECT_EQ(FileNames(folder_),
              (std::vector<std::string>{"Room.DAT", "Room.OUT", "Room.WL1", "Room.WL2", "Room.WU1", "Room.WU2",
                                        "Room.cei", "Room.flo", "Room.mas", "Room.pri", "Room.pwr"}));
    struct Case {
        const char* extension;
        std::size_t headerLength;
        std::size_t rowLength;
    };
    // In the node files a row is the time and one field more than the part has nodes: 2 elements
    // have 3 nodes and 4 fields, the 3 elements of wall 2 have 4 nodes and 5 fields.
    const Case cases[] = {
        {".pri", 138, 138},       {".pwr", 229, 9 + 20 * 11}, {".mas", 244, 10 * 22},
        {".cei", 95, 8 + 4 * 8},  {".flo", 96, 8 + 4 * 8},    {".WU1", 104, 8 + 4 * 8},
        {".WL1", 104, 8 + 4 * 8}, {".WU2", 104, 8 + 5 * 8},   {".WL2", 104, 8 + 5 * 8},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Lines(folder_ / ("Room" + std::string(c.extension)));
        ASSERT_GE(lines.size(), 3U) << c.extension;
        EXPECT_EQ(lines[0].size(), c.headerLength) << c.extension;
        EXPECT_EQ(lines.back().size(), c.rowLength) << c.extension;
    }
}

} // namespace
} // namespace fyrel::engine::test
