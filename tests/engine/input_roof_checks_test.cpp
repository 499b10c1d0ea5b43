/*
 * Runs the roof geometry check on small models built in memory and compares the text it logs with
 * the exact lines expected. Each case goes through a file in the scratch folder: the check writes
 * to it, it is closed, then read back and split into lines. Spacing, line order and the absence of
 * extra lines are therefore all tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input_echo.h"
#include "input_support.h"

namespace fyrel::engine::test {
namespace {

class RoofChecks : public platform::test::ScratchFolderTest {};

// A pitched roof spans wall 1 by wall 2: opposite walls must be equal and the plan must cover the
// floor. Each disagreement writes one line and nothing stops the run.
TEST_F(RoofChecks, WriteALinePerDisagreement)
{
    // The next double above 6 still prints as 6.00, yet a line is expected, so lengths must be
    // compared exactly, not as rounded. Times 4 it gives the next double above 24, so the area
    // line appears too.
    const double sixPlusOneBit = std::nextafter(6.0, 7.0);
    struct Case {
        const char* name;
        std::vector<double> walls;
        double rAfloor;
        std::vector<std::string> lines;
    };
    // Expected lines keep a fixed order: wall 1 against 3, wall 2 against 4, then the products 1
    // by 2 and 3 by 4 against the floor area.
    const Case cases[] = {
        {"rectangle that agrees", {6, 4, 6, 4}, 24, {}},
        {"wall 3 longer by the last bit",
         {6, 4, sixPlusOneBit, 4},
         24,
         {" length of wall 1      6.00 has to be equal to length of wall 3      6.00",
          " length of wall 3 multiplied by length of wall 4     24.00 has to be equal to floor area     24.00"}},
        {"wall 4 shorter",
         {6, 4, 6, 3.5},
         24,
         {" length of wall 2      4.00 has to be equal to length of wall 4      3.50",
          " length of wall 3 multiplied by length of wall 4     21.00 has to be equal to floor area     24.00"}},
        {"floor area of another plan",
         {6, 4, 6, 4},
         30,
         {" length of wall 1 multiplied by length of wall 2     24.00 has to be equal to floor area     30.00",
          " length of wall 3 multiplied by length of wall 4     24.00 has to be equal to floor area     30.00"}},
        {"two walls only: the missing ones count as 0",
         {6, 4},
         24,
         {" length of wall 1      6.00 has to be equal to length of wall 3      0.00",
          " length of wall 2      4.00 has to be equal to length of wall 4      0.00",
          " length of wall 3 multiplied by length of wall 4      0.00 has to be equal to floor area     24.00"}},
    };
    for (const Case& c : cases) {
        ModelInput model;
        model.rAfloor = c.rAfloor;
        for (double length : c.walls)
            model.walls.push_back(Wall{length, {}});
        platform::TextFileWriter log;
        // Every case reuses run.OUT, so the comparison relies on Create discarding the previous
        // case's lines.
        ASSERT_TRUE(log.Create(folder_ / "run.OUT"));
        InputEcho(log).RoofChecks(model);
        ASSERT_TRUE(log.Close());
        EXPECT_EQ(SplitLines(ReadBytes(folder_ / "run.OUT")), c.lines) << c.name;
    }
}

} // namespace
} // namespace fyrel::engine::test
