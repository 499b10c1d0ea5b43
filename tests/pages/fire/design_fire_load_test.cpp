#include "app/pages/fire/calc/design_fire_load.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace fyrel::pages::test {
using namespace fyrel::pages::fire;
namespace {

TEST(DesignFireLoad, DeltaQ1RoundsToTwoDecimals)
{
    struct Row {
        double area;
        double expected;
    };
    // 25 to 10000 m2 are the worked values; below 25 m2 the table's first row holds, never the
    // fit's smaller value (0.58 at 1 m2).
    for (const Row row : {Row{25, 1.12}, Row{250, 1.51}, Row{2500, 1.9}, Row{10000, 2.13}, Row{1, 1.10},
                          Row{24.9, 1.10}, Row{0.01, 1.10}}) {
        const auto dq1 = DeltaQ1(row.area);
        ASSERT_TRUE(dq1.has_value()) << row.area;
        EXPECT_DOUBLE_EQ(*dq1, row.expected) << row.area << " m2";
    }
    EXPECT_FALSE(DeltaQ1(0).has_value());
    EXPECT_FALSE(DeltaQ1(-3).has_value());
}

TEST(DesignFireLoad, WorkedDesignFireLoadDensity)
{
    const float qfd = DesignFireLoadDensity(400.0F, 1.51F, 1.0F, 0.61F, 0.8F);
    EXPECT_NEAR(qfd, 294.752F, 1e-3F);
    EXPECT_EQ(DesignFireLoadText(qfd), "294.8");
    EXPECT_EQ(DesignFireLoadText(0.0F), "0.0");
}

// Entry k of "Delta" is 1 + k/100, so each label names the entry it was taken from.
DeltaFactors Tagged()
{
    DeltaFactors f;
    for (int k = 1; k <= 12; ++k)
        f.values[static_cast<std::size_t>(k - 1)] = 1.0F + static_cast<float>(k) / 100.0F;
    return f;
}

ActiveMeasures Ticks(std::initializer_list<int> boxes, int water = 0)
{
    ActiveMeasures m;
    for (const int b : boxes)
        m.ticked[static_cast<std::size_t>(b)] = true;
    m.waterSupplies = water;
    return m;
}

TEST(DesignFireLoad, ActiveMeasureLabels)
{
    struct Row {
        const char* name;
        ActiveMeasures measures;
        int label;
        const char* text;
    };
    const Row rows[] = {
        {"sprinklers", Ticks({1}), 1, "1.01"},
        {"one water supply", Ticks({1, 2}, 1), 2, "1.02"},
        {"two water supplies", Ticks({1, 2}, 2), 2, "1.03"},
        {"water supply without a button", Ticks({1, 2}, 0), 2, "1.03"},
        {"water supply greyed without sprinklers", Ticks({2}, 1), 2, "1"},
        {"sprinklers without water supply", Ticks({1}, 1), 2, "1"},
        {"heat detection", Ticks({3}), 3, "1.04"},
        {"smoke detection", Ticks({4}), 3, "1.05"},
        {"heat and smoke detection", Ticks({3, 4}), 3, "1.05"},
        {"alarm transmission", Ticks({5}), 4, "1.06"},
        {"work brigade", Ticks({6}), 5, "1.07"},
        {"off-site brigade", Ticks({7}), 5, "1.08"},
        {"both brigades", Ticks({6, 7}), 5, "1.07"},
        {"no safe access routes", Ticks({}), 8, "1.09"},
        {"safe access routes", Ticks({8}), 8, "1"},
        {"safe access routes with overpressure", Ticks({8, 9}), 8, "1.1"},
        {"overpressure without access routes", Ticks({9}), 8, "1.09"},
        {"no fire fighting devices", Ticks({}), 9, "1.11"},
        {"fire fighting devices", Ticks({10}), 9, "1"},
        {"no smoke exhaust", Ticks({}), 10, "1.12"},
        {"smoke exhaust", Ticks({11}), 10, "1"},
    };
    for (const Row& row : rows) {
        const ActiveFactors f = ComputeActiveFactors(row.measures, Tagged());
        EXPECT_EQ(f.labels[static_cast<std::size_t>(row.label)], row.text) << row.name;
    }
    EXPECT_EQ(ComputeActiveFactors(Ticks({3}), Tagged()).detectionSubscript, "n,3");
    EXPECT_EQ(ComputeActiveFactors(Ticks({3, 4}), Tagged()).detectionSubscript, "n,4");
    EXPECT_EQ(ComputeActiveFactors(Ticks({}), Tagged()).detectionSubscript, "n,3");
    EXPECT_EQ(ComputeActiveFactors(Ticks({7}), Tagged()).brigadeSubscript, "n,7");
    EXPECT_EQ(ComputeActiveFactors(Ticks({6, 7}), Tagged()).brigadeSubscript, "n,6");
    EXPECT_EQ(ComputeActiveFactors(Ticks({}), Tagged()).brigadeSubscript, "n,6");
}

TEST(DesignFireLoad, DeltaNIsTheProductRoundedToFourDecimals)
{
    // Nothing ticked: only the three "without" factors remain: 1.09 x 1.11 x 1.12 = 1.355088.
    const ActiveFactors none = ComputeActiveFactors(Ticks({}), Tagged());
    EXPECT_EQ(none.deltaNText, "1.3551");
    EXPECT_FLOAT_EQ(none.deltaN, 1.3551F);

    DeltaFactors en;
    en.values = {0.61F, 0.87F, 0.7F, 0.87F, 0.73F, 0.87F, 0.61F, 0.78F, 1.5F, 0.9F, 1.5F, 1.5F};
    const ActiveFactors strong = ComputeActiveFactors(Ticks({1, 2, 4, 5, 6, 8, 9, 10, 11}, 2), en);
    // 0.61 x 0.7 x 0.73 x 0.87 x 0.61 x 0.9 = 0.148882...
    EXPECT_EQ(strong.deltaNText, "0.1489");
    EXPECT_EQ(ComputeActiveFactors(Ticks({}), en).deltaNText, "3.375");
}

} // namespace
} // namespace fyrel::pages::test
