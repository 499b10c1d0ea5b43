#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/steel/calc/heating_properties.h"
#include "app/steel/calc/steel_heating.h"

namespace fyrel::steel::test {
namespace {

TEST(SteelHeating, SpecificHeatAtTheBoundsOfItsRanges)
{
    struct Row {
        double theta;
        double expected;
    };
    const Row rows[] = {
        {-0.01, 0},
        {0, 425},
        {20, 439.80176},            // 425 + 15.46 - 0.676 + 0.01776
        {599.99, 759.90857},        // the cubic just below 600
        {600, 666 + 13002.0 / 138}, // 760.2174
        {734.99, 666 + 13002.0 / 3.01},
        {735, 545 + 17820.0 / 4}, // 5000 at the peak of the transformation
        {899.99, 545 + 17820.0 / 168.99},
        {900, 650},
        {1199.99, 650},
        {1200, 0},
    };
    for (const Row row : rows)
        EXPECT_NEAR(SteelSpecificHeat(row.theta), row.expected, 1e-3) << row.theta << " degC";
}

TEST(SteelHeating, ProtectionPropertiesLinearInTemperature)
{
    const std::vector<ProtectionRow> table = {{20, 800, 1000, 0.1}, {220, 600, 1200, 0.3}, {620, 600, 1200, 0.5}};
    struct Row {
        double theta;
        ProtectionRow expected;
    };
    for (const Row row : {Row{0, {0, 800, 1000, 0.1}}, Row{20, {0, 800, 1000, 0.1}}, Row{120, {0, 700, 1100, 0.2}},
                          Row{420, {0, 600, 1200, 0.4}}, Row{700, {0, 600, 1200, 0.5}}}) {
        const ProtectionRow p = InterpolateProtection(table, row.theta);
        EXPECT_DOUBLE_EQ(p.unitMass, row.expected.unitMass) << row.theta;
        EXPECT_DOUBLE_EQ(p.specificHeat, row.expected.specificHeat) << row.theta;
        EXPECT_NEAR(p.conductivity, row.expected.conductivity, 1e-12) << row.theta;
    }
    const ProtectionRow one = InterpolateProtection({{20, 300, 1500, 0.12}}, 800);
    EXPECT_EQ(one.conductivity, 0.12);
}

SteelHeatingInput Unprotected(double endTime, double printStep)
{
    SteelHeatingInput in;
    in.sectionFactor = 200;
    in.endTime = endTime;
    in.printStep = printStep;
    in.section = UnprotectedSection{25, 0.7};
    return in;
}

TEST(SteelHeating, OneUnprotectedStepByHand)
{
    // At 0.5 s the gas is 520 degC and the steel 20 degC, ca = 439.80176 J/kgK:
    // h = 25 x 500 + 0.7 x 5.67e-8 x (793.15^4 - 293.15^4) = 27914.215 W/m2,
    // d(theta) = 200 x 27914.215 x 0.5 / (439.80176 x 7850) = 0.808535 K.
    const SteelHeatingResult r = HeatSteel(Unprotected(1, 0.5), {{0, 20}, {1, 1020}, {100, 1020}});
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(r.rows.size(), 3U);
    EXPECT_DOUBLE_EQ(r.rows[0].steel, 20) << "gas and steel start equal";
    EXPECT_DOUBLE_EQ(r.rows[1].time, 0.5);
    EXPECT_DOUBLE_EQ(r.rows[1].gas, 520);
    EXPECT_NEAR(r.rows[1].steel, 20.808535, 1e-6);
    EXPECT_DOUBLE_EQ(r.rows[2].gas, 1020);
}

TEST(SteelHeating, ProtectedSteelNeverCoolsWhileTheGasHeats)
{
    SteelHeatingInput in;
    in.sectionFactor = 200;
    in.endTime = 120;
    in.printStep = 0.5;
    in.section = ProtectedSection{0.02, {{20, 800, 1700, 0.2}}};
    // Gas rising 10 degC/s to 620 degC at 60 s, then steady. The heavy protection (phi = 1.5757) would
    // draw the steel below 20 degC while the gas rises; the rule holds it.
    const SteelHeatingResult r = HeatSteel(in, {{0, 20}, {60, 620}, {600, 620}});
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(r.rows.size(), 241U);
    for (int i = 0; i <= 120; ++i) {
        EXPECT_EQ(r.rows[static_cast<std::size_t>(i)].steel, 20) << "t = " << r.rows[static_cast<std::size_t>(i)].time;
    }
    EXPECT_DOUBLE_EQ(r.rows[1].gas, 25);
    // First step with steady gas, by hand: 0.2 x 200 / (0.02 x 439.80176 x 7850) x 600 / (1 + phi/3) x 0.5.
    EXPECT_DOUBLE_EQ(r.rows[121].time, 60.5);
    EXPECT_NEAR(r.rows[121].steel, 20.113943, 1e-6);
    EXPECT_GT(r.rows.back().steel, r.rows[121].steel);
}

TEST(SteelHeating, RowsAtEveryPrintTime)
{
    const std::vector<GasPoint> curve = {{0, 20}, {100, 1020}};
    const SteelHeatingResult fine = HeatSteel(Unprotected(100, 0.5), curve);
    const SteelHeatingResult odd = HeatSteel(Unprotected(100, 10.3), curve);
    ASSERT_TRUE(fine.ok && odd.ok);
    ASSERT_EQ(fine.rows.size(), 201U);
    ASSERT_EQ(odd.rows.size(), 10U) << "0, 10.3, ..., 92.7";
    EXPECT_DOUBLE_EQ(odd.rows[0].steel, fine.rows[0].steel);
    // 10.3 s lies 60 % of the way from the step at 10 s to the step at 10.5 s.
    EXPECT_DOUBLE_EQ(odd.rows[1].time, 10.3);
    EXPECT_NEAR(odd.rows[1].gas, 123, 1e-9);
    EXPECT_NEAR(odd.rows[1].steel, fine.rows[20].steel + 0.6 * (fine.rows[21].steel - fine.rows[20].steel), 1e-9);
    EXPECT_NEAR(odd.rows[9].time, 92.7, 1e-9);

    const SteelHeatingResult minute = HeatSteel(Unprotected(100, 60), curve);
    ASSERT_EQ(minute.rows.size(), 2U);
    EXPECT_DOUBLE_EQ(minute.rows[1].steel, fine.rows[120].steel);
}

TEST(SteelHeating, HeatedOnlyWhereTheGasCurveReaches)
{
    struct Row {
        const char* name;
        std::vector<GasPoint> curve;
        double endTime;
        std::size_t rows;
        bool notice;
    };
    const Row rows[] = {
        {"curve to the end", {{0, 20}, {60, 500}, {120, 800}}, 120, 5, false},
        {"curve shorter than the end", {{0, 20}, {60, 500}}, 120, 3, true},
        {"a second time 0 ends the curve", {{0, 20}, {60, 500}, {0, 0}, {120, 800}}, 120, 3, false},
    };
    for (const Row& row : rows) {
        const SteelHeatingResult r = HeatSteel(Unprotected(row.endTime, 30), row.curve);
        ASSERT_TRUE(r.ok) << row.name;
        EXPECT_EQ(r.rows.size(), row.rows) << row.name;
        EXPECT_EQ(!r.notice.empty(), row.notice) << row.name;
        EXPECT_DOUBLE_EQ(r.rows.back().gas, r.rows.size() == 5 ? 800 : 500) << row.name << ": the last point's gas";
    }
}

TEST(SteelHeating, AtMost32767Steps)
{
    const std::vector<GasPoint> curve = {{0, 20}, {20000, 20}};
    int calls = 0;
    double last = 0;
    const SteelHeatingResult most = HeatSteel(Unprotected(16383, 60), curve, [&](double t) {
        ++calls;
        last = t;
    });
    EXPECT_TRUE(most.ok) << most.message;
    EXPECT_EQ(calls, 32767);
    EXPECT_EQ(HeatingProgressPercent(last, 16383), 100);
    const SteelHeatingResult beyond = HeatSteel(Unprotected(16384, 60), curve);
    EXPECT_FALSE(beyond.ok);
    EXPECT_FALSE(beyond.message.empty());
}

TEST(SteelHeating, RefusesInputsThatCannotStep)
{
    SteelHeatingInput noPrint = Unprotected(60, 0);
    SteelHeatingInput noThickness = Unprotected(60, 60);
    noThickness.section = ProtectedSection{0, {{20, 800, 1700, 0.2}}};
    SteelHeatingInput noTable = Unprotected(60, 60);
    noTable.section = ProtectedSection{0.02, {}};
    for (const SteelHeatingInput& in : {noPrint, noThickness, noTable}) {
        const SteelHeatingResult r = HeatSteel(in, {{0, 20}, {60, 500}});
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.message.empty());
    }
    EXPECT_FALSE(HeatSteel(Unprotected(60, 60), {}).ok);
}

} // namespace
} // namespace fyrel::steel::test
