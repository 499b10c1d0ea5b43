#include "app/pages/fire/calc/design_fire_curve.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/pages/fire/calc/user_fire_table.h"

namespace fyrel::pages::test {
using namespace fyrel::pages::fire;
namespace {

// q_f,k 625 with m 0.8 and unit factors gives q_f,d = 500 MJ/m2.
DesignFireInput Worked(float growthTime, float fireLoad)
{
    DesignFireInput in;
    in.growthTime = growthTime;
    in.fireArea = 100;
    in.rhrDensity = 250;
    in.fireLoad = fireLoad;
    in.deltaQ1 = 1;
    in.deltaQ2 = 1;
    in.deltaN = 1;
    in.heatOfCombustion = 17.5F;
    in.efficiency = 0.8F;
    return in;
}

TEST(DesignFireCurve, GrowthRateNames)
{
    struct Row {
        const char* name;
        float seconds;
    };
    for (const Row row : {Row{"Slow", 600}, Row{"Medium", 300}, Row{"Fast", 150}, Row{"Ultra Fast", 75}, Row{"fast", 0},
                          Row{"", 0}, Row{"User Defined", 0}}) {
        EXPECT_EQ(GrowthTime(row.name), row.seconds) << row.name;
    }
}

TEST(DesignFireCurve, MediumGrowthWithSteadyState)
{
    const DesignFireChart rhr = ChartDesignFire(Worked(300, 625), FireChartType::Rhr);
    const DesignFireKeys& k = rhr.keys;
    ASSERT_EQ(k.status, DesignFireStatus::Computed) << k.message;
    EXPECT_FLOAT_EQ(k.designFireLoad, 500);
    EXPECT_FLOAT_EQ(k.maxRhr, 25);
    EXPECT_FLOAT_EQ(k.t1, 1500);
    EXPECT_FLOAT_EQ(k.d2, 900);
    EXPECT_FLOAT_EQ(k.d3, 1200);
    EXPECT_TRUE(k.steadyState);
    EXPECT_EQ(k.KeyTexts(), (std::array<std::string, 4>{"1500", "2400", "3600", "1.785714"}));

    EXPECT_EQ(rhr.chart.legend, (std::array<std::string, 4>{"25.00", "25.0", "40.0", "60.0"}));
    EXPECT_EQ(rhr.chart.reportPeak, "25.00");
    EXPECT_EQ(rhr.chart.reportAt, "25.0");
    ASSERT_EQ(rhr.chart.points.size(), 53U);
    EXPECT_DOUBLE_EQ(rhr.chart.points[0].minutes, 0);
    EXPECT_DOUBLE_EQ(rhr.chart.points[0].value, 0);
    EXPECT_NEAR(rhr.chart.points[25].minutes, 12.5, 1e-9);
    EXPECT_NEAR(rhr.chart.points[25].value, 6.25, 1e-9);
    EXPECT_NEAR(rhr.chart.points[50].minutes, 25, 1e-9);
    EXPECT_NEAR(rhr.chart.points[50].value, 25, 1e-9);
    EXPECT_DOUBLE_EQ(rhr.chart.points[51].minutes, 40);
    EXPECT_DOUBLE_EQ(rhr.chart.points[51].value, 25);
    EXPECT_DOUBLE_EQ(rhr.chart.points[52].minutes, 60);
    EXPECT_DOUBLE_EQ(rhr.chart.points[52].value, 0);
    EXPECT_DOUBLE_EQ(rhr.chart.valueAxisMaximum, 26);

    // The pyrolysis chart divides the curve by m Hc = 14; the key values stay the same.
    const DesignFireChart mf = ChartDesignFire(Worked(300, 625), FireChartType::Pyrolysis);
    EXPECT_EQ(mf.keys.KeyTexts(), k.KeyTexts());
    EXPECT_EQ(mf.chart.legend[0], "1.79");
    EXPECT_NEAR(mf.chart.points[50].value, 25.0 / 14.0, 1e-6);
    EXPECT_DOUBLE_EQ(mf.chart.valueAxisMaximum, 1.8);
}

TEST(DesignFireCurve, SlowGrowthRunsOutOfFuelBeforeThePeak)
{
    // q_f,d = 50: D2 = 140 - 1000 < 0, so the decay starts at the end of the growth phase.
    const DesignFireChart rhr = ChartDesignFire(Worked(600, 62.5F), FireChartType::Rhr);
    const DesignFireKeys& k = rhr.keys;
    ASSERT_EQ(k.status, DesignFireStatus::Computed) << k.message;
    EXPECT_FALSE(k.steadyState);
    EXPECT_FLOAT_EQ(k.t1, 1558);
    EXPECT_FLOAT_EQ(k.d2, 0);
    EXPECT_FLOAT_EQ(k.d3, 445);
    EXPECT_NEAR(k.peakRhr, 6.7427, 1e-4);
    EXPECT_NEAR(k.peakPyrolysis, 0.4816, 1e-4);
    const auto texts = k.KeyTexts();
    EXPECT_EQ(texts[0], "1558");
    EXPECT_EQ(texts[1], "1558");
    EXPECT_EQ(texts[2], "2003");
    // A double-precision value: more digits than a single-precision text would carry.
    EXPECT_GT(texts[3].size(), 10U) << texts[3];
    EXPECT_EQ(rhr.chart.legend, (std::array<std::string, 4>{"6.74", "26.0", "26.0", "33.4"}));
    ASSERT_EQ(rhr.chart.points.size(), 53U);
    EXPECT_NEAR(rhr.chart.points[51].minutes, rhr.chart.points[50].minutes, 1e-9);
    EXPECT_DOUBLE_EQ(rhr.chart.valueAxisMaximum, 7);
}

TEST(DesignFireCurve, NoKeyValuesWithoutAUsableFire)
{
    DesignFireInput noArea = Worked(300, 625);
    noArea.fireArea = 0;
    const DesignFireChart none = ChartDesignFire(noArea, FireChartType::Rhr);
    EXPECT_EQ(none.keys.status, DesignFireStatus::ZeroPeak);
    EXPECT_TRUE(none.chart.points.empty());

    struct Row {
        const char* name;
        DesignFireInput input;
    };
    DesignFireInput noGrowth = Worked(300, 625);
    noGrowth.growthTime = 0;
    DesignFireInput noHeat = Worked(300, 625);
    noHeat.heatOfCombustion = 0;
    DesignFireInput noEfficiency = Worked(300, 625);
    noEfficiency.efficiency = 0;
    DesignFireInput noLoad = Worked(300, 625);
    noLoad.fireLoad = 0;
    // 2.1 q_f,d A t_alpha^2 below 0.125 rounds t1 to 0 s.
    DesignFireInput tiny = Worked(1, 1e-5F);
    tiny.fireArea = 1;
    tiny.rhrDensity = 1e6F;
    for (const Row& row : {Row{"growth 0", noGrowth}, Row{"Hc 0", noHeat}, Row{"m 0", noEfficiency},
                           Row{"fire load 0", noLoad}, Row{"t1 rounds to 0", tiny}}) {
        const DesignFireChart c = ChartDesignFire(row.input, FireChartType::Pyrolysis);
        EXPECT_EQ(c.keys.status, DesignFireStatus::Undefined) << row.name;
        EXPECT_FALSE(c.keys.message.empty()) << row.name;
        EXPECT_TRUE(c.chart.points.empty()) << row.name;
    }
}

TEST(DesignFireCurve, ValueAxisMaximum)
{
    struct Row {
        FireChartType type;
        float peak;
        double maximum;
    };
    for (const Row row :
         {Row{FireChartType::Rhr, 6, 7}, Row{FireChartType::Rhr, 25, 26}, Row{FireChartType::Rhr, 6.74F, 7},
          Row{FireChartType::Pyrolysis, 2, 2.1}, Row{FireChartType::Pyrolysis, 1.785714F, 1.8}}) {
        EXPECT_DOUBLE_EQ(FireDataAxisMaximum(row.type, row.peak), row.maximum) << row.peak;
    }
}

TEST(DesignFireCurve, UserFireLegend)
{
    UserFireTable table;
    const double rows[][3] = {{0, 0, 0}, {600, 3, 0.2}, {2000, 1.5, 0.1}, {1200, 2, 0.15}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c)
            table.Cell(r + 1, c + 1) = rows[r][c];
    }
    table.Cell(5, 2) = std::string("4,5"); // a typed text in the user's format
    const FireDataChart rhr = ChartUserFire(table, 5, FireChartType::Rhr, ',');
    EXPECT_EQ(rhr.legend, (std::array<std::string, 4>{"4.50", "", "", "33.33333"}));
    ASSERT_EQ(rhr.points.size(), 5U);
    EXPECT_DOUBLE_EQ(rhr.points[3].minutes, 20); // in table order, not sorted
    // The report's peak and its time: the typed row has no time, which counts as 0.
    EXPECT_EQ(rhr.reportPeak, "4.50");
    EXPECT_EQ(rhr.reportAt, "0.0");
    const FireDataChart mf = ChartUserFire(table, 5, FireChartType::Pyrolysis, ',');
    EXPECT_EQ(mf.legend[0], "0.20");
    EXPECT_EQ(mf.reportPeak, "0.20");
    EXPECT_EQ(mf.reportAt, "10.0");

    const FireDataChart empty = ChartUserFire(table, 0, FireChartType::Rhr, '.');
    EXPECT_EQ(empty.legend, (std::array<std::string, 4>{"0.00", "", "", "0"}));
    EXPECT_TRUE(empty.points.empty());
}

} // namespace
} // namespace fyrel::pages::test
