// The print margins in twips as the print takes them.

#include "app/report/calc/print_margins.h"

#include <gtest/gtest.h>

namespace fyrel::report::test {
namespace {

TEST(PrintMargins, TwipsOfTheMargins)
{
    const struct {
        const char* name;
        PrintMargins margins;
        MarginTwips expected;
    } rows[] = {
        {"start values", {}, {1134, 708.75F, 1134.0F, 708.75F}},
        {"a half twip on the left rounds to even, elsewhere it stays",
         {1.5F, 1.5F, 1.5F, 1.5F},
         {850, 850.5F, 850.5F, 850.5F}},
        {"three centimetres on the left", {3.0F, 2.0F, 1.25F, 1.25F}, {1701, 708.75F, 1134.0F, 708.75F}},
        {"none", {0.0F, 0.0F, 0.0F, 0.0F}, {0, 0.0F, 0.0F, 0.0F}},
    };
    for (const auto& row : rows) {
        const MarginTwips twips = ToTwips(row.margins);
        EXPECT_EQ(twips.left, row.expected.left) << row.name;
        EXPECT_FLOAT_EQ(twips.top, row.expected.top) << row.name;
        EXPECT_FLOAT_EQ(twips.right, row.expected.right) << row.name;
        EXPECT_FLOAT_EQ(twips.bottom, row.expected.bottom) << row.name;
    }
}

} // namespace
} // namespace fyrel::report::test
