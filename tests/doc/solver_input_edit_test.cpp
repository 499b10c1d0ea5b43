// The reference's runs change one input of a solver input by its field's name: every row of the
// field's group, and nothing else.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/solver_input_edit.h"

namespace fyrel::doc::test {
namespace {

const std::string kInput = "Room\r\n"
                           "   rAfloor        rHeight      zFireElev    rfuelheight\r\n"
                           "      8.64            2.4              0              0\r\n"
                           "MATERIAL FOR PARTITIONS\r\n"
                           "       rho        rk        rc repsilint repsilext     rhint     rhext\r\n"
                           "       790      0.17      1090       0.9       0.9        25         9\r\n"
                           "      2300       1.6      1000       0.7       0.7        25         9\r\n"
                           "     rsill   rsoffit    rwidth    rcvent   nopwall   iopevol     iadia\r\n"
                           "         0         2       0.8       0.7         2         0         0\r\n";

TEST(SolverInputEdit, SetsTheFieldInEveryRowOfItsGroupOnly)
{
    std::string input = kInput;
    EXPECT_EQ(SetField(input, "rhint", 15), 2);
    EXPECT_EQ(FieldValue(input, "rhint"), 15.0);
    // The other fields of the rows, and the rows of the next group, keep their values.
    EXPECT_EQ(FieldValue(input, "rhext"), 9.0);
    EXPECT_EQ(FieldValue(input, "rcvent"), 0.7);
    EXPECT_NE(input.find("      2300       1.6      1000       0.7       0.7        15         9\r\n"),
              std::string::npos)
        << input;
}

TEST(SolverInputEdit, ReadsAndSetsOneRowGroups)
{
    std::string input = kInput;
    EXPECT_EQ(FieldValue(input, "rHeight"), 2.4);
    EXPECT_EQ(SetField(input, "rHeight", 3.25), 1);
    EXPECT_EQ(FieldValue(input, "rHeight"), 3.25);
    EXPECT_EQ(FieldValue(input, "rAfloor"), 8.64);
}

TEST(SolverInputEdit, AFieldNoHeaderNamesChangesNothing)
{
    std::string input = kInput;
    EXPECT_EQ(SetField(input, "rhin", 1), 0);
    EXPECT_EQ(input, kInput);
    EXPECT_TRUE(std::isnan(FieldValue(input, "MATERIAL")));
}

} // namespace
} // namespace fyrel::doc::test
