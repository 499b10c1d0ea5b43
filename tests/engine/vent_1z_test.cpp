// Vertical openings in the one-zone model: the three cases, a zone at rest or colder than the
// outside, and the stop for an opening in two cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/gas_properties.h"
#include "engine/orifice_flow.h"
#include "engine/ventflow1z.h"
#include "vent_gas.h"

namespace fyrel::engine::test {
namespace {

Opening Window(double sill, double soffit, double width = 1.2)
{
    return test::MakeOpening(sill, soffit, width);
}

// One zone at Tg with a pressure rise dp (the layer fields of the gas both hold Tg).
ZoneGas Zone(double dp, double Tg)
{
    return Gas(dp, Tg, Tg, 0.0);
}

// Height where the zone's and the outside pressure profiles meet.
double NeutralPlane(double dp, double Tg)
{
    return std::log((kP0 + dp) / kP0) * kTout * Tg * kGasConstant / kGravity / (kTout - Tg);
}

// Signed flow per unit height at z through an opening of width B: positive in, negative out.
double Velocity(double dp, double Tg, double B, double z)
{
    const double delta = Column(kP0 + dp, Tg, z) - Column(kP0, kTout, z);
    if (delta < 0.0)
        return 0.7 * B * std::sqrt(2.0 * kP0 / (kGasConstant * kTout)) * OrificeRoot(-delta);
    return -0.7 * B * std::sqrt(2.0 * (kP0 + dp) / (kGasConstant * Tg)) * OrificeRoot(delta);
}

TEST(VerticalOpenings1Z, CasesByTheNeutralPlane)
{
    const double Tg = 800.0;
    const double dp = -4.0;
    const double ZN = NeutralPlane(dp, Tg);
    ASSERT_GT(ZN, 0.5);
    ASSERT_LT(ZN, 1.5);
    const double cpTT = SpecificHeat(Tg) * Tg;
    const double cpOut = SpecificHeat(kTout) * kTout;
    const auto v = [&](double z) { return Velocity(dp, Tg, 1.2, z); };
    struct Row {
        std::string name;
        double sill;
        double soffit;
        double mIn;
        double mOut;
    };
    const std::vector<Row> rows = {
        {"A: plane above the opening", 0.1, ZN - 0.1, test::Simpson(v, 0.1, ZN - 0.1), 0.0},
        {"A: plane exactly at the soffit", 0.1, ZN, test::Simpson(v, 0.1, ZN), 0.0},
        {"B: plane below the opening", ZN + 0.1, 2.5, 0.0, test::Simpson(v, ZN + 0.1, 2.5)},
        {"B: plane exactly at the sill", ZN, 2.5, 0.0, test::Simpson(v, ZN, 2.5)},
        {"C: plane within the opening", 0.1, 2.5, test::Simpson(v, 0.1, ZN), test::Simpson(v, ZN, 2.5)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Opening> openings = {Window(row.sill, row.soffit)};
        const std::vector<double> percent = {100.0};
        VentFlows flows;
        ASSERT_FALSE(MASSE31(10.0, Zone(dp, Tg), openings, percent, flows).fatal);
        // Six points against a fine reference; the square-root edge at the neutral plane costs
        // some.
        EXPECT_NEAR(flows.mIn, row.mIn, 2e-3 * std::fabs(row.mIn));
        EXPECT_NEAR(flows.mOut, row.mOut, 2e-3 * std::fabs(row.mOut));
        EXPECT_EQ(flows.mIn == 0.0, row.mIn == 0.0);
        EXPECT_EQ(flows.mOut == 0.0, row.mOut == 0.0);
        EXPECT_DOUBLE_EQ(flows.hIn, flows.mIn * cpOut);
        EXPECT_DOUBLE_EQ(flows.hOut, flows.mOut * cpTT);
    }
}

TEST(VerticalOpenings1Z, NoFlowAtRestOrWhenClosed)
{
    const std::vector<Opening> openings = {Window(0.0, 2.0), Window(0.5, 1.5)};
    struct Row {
        std::string name;
        ZoneGas gas;
        double percent;
    };
    const std::vector<Row> rows = {
        {"zone at rest: the outside temperature and pressure", Zone(0.0, kTout), 100.0},
        {"openings closed by their law", Zone(-2.0, 700.0), 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<double> percent = {row.percent, row.percent};
        VentFlows flows;
        ASSERT_FALSE(MASSE31(1.0, row.gas, openings, percent, flows).fatal);
        EXPECT_EQ(flows.mIn, 0.0);
        EXPECT_EQ(flows.mOut, 0.0);
        EXPECT_EQ(flows.hIn, 0.0);
        EXPECT_EQ(flows.hOut, 0.0);
    }
}

TEST(VerticalOpenings1Z, EachPointFlowsByItsOwnPressureDifference)
{
    // A zone at the outside temperature presses out or draws in over the whole opening with its
    // pressure rise; a zone colder than the outside, over-pressured at the floor, pushes out below
    // its neutral plane and draws in above it.
    struct Row {
        std::string name;
        double dp;
        double Tg;
    };
    const std::vector<Row> rows = {
        {"outside temperature, over-pressured", 0.5, kTout},
        {"outside temperature, under-pressured", -0.05, kTout},
        {"colder than the outside", 0.3, kTout - 20.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Opening> openings = {Window(0.0, 2.5)};
        const std::vector<double> percent = {100.0};
        VentFlows flows;
        ASSERT_FALSE(MASSE31(1.0, Zone(row.dp, row.Tg), openings, percent, flows).fatal);
        const auto in = [&](double z) { return std::max(0.0, Velocity(row.dp, row.Tg, 1.2, z)); };
        const auto out = [&](double z) { return std::min(0.0, Velocity(row.dp, row.Tg, 1.2, z)); };
        const double mIn = test::Simpson(in, 0.0, 2.5);
        const double mOut = test::Simpson(out, 0.0, 2.5);
        EXPECT_NEAR(flows.mIn, mIn, 2e-3 * std::fabs(mIn));
        EXPECT_NEAR(flows.mOut, mOut, 2e-3 * std::fabs(mOut));
        EXPECT_EQ(flows.mIn == 0.0, mIn == 0.0);
        EXPECT_EQ(flows.mOut == 0.0, mOut == 0.0);
    }
}

TEST(VerticalOpenings1Z, NoPressureRisePutsThePlaneAtTheFloor)
{
    // Every opening with its sill at or above the floor is then in outflow case B.
    const std::vector<Opening> openings = {Window(0.0, 2.0), Window(1.0, 1.8, 0.6)};
    const std::vector<double> percent = {100.0, 50.0};
    VentFlows flows;
    ASSERT_FALSE(MASSE31(1.0, Zone(0.0, 700.0), openings, percent, flows).fatal);
    const auto v0 = [](double z) { return Velocity(0.0, 700.0, 1.2, z); };
    const auto v1 = [](double z) { return Velocity(0.0, 700.0, 0.3, z); };
    EXPECT_EQ(flows.mIn, 0.0);
    const double expected = test::Simpson(v0, 0.0, 2.0) + test::Simpson(v1, 1.0, 1.8);
    EXPECT_NEAR(flows.mOut, expected, 2e-3 * -expected);
}

TEST(VerticalOpenings1Z, AnOpeningInTwoCasesStopsTheRunWithALine)
{
    // No pressure rise: the plane is at the floor, exactly at both sill and soffit of an
    // opening of no height there, which is then in cases A and B.
    const std::vector<Opening> openings = {Window(0.0, 2.0), Window(0.0, 0.0)};
    const std::vector<double> percent = {100.0, 100.0};
    VentFlows flows;
    const ModelStop stop = MASSE31(754.5, Zone(0.0, 700.0), openings, percent, flows);
    ASSERT_TRUE(stop.fatal);
    EXPECT_EQ(stop.lines,
              (std::vector<std::string>{" Problem 1ZM: opening 2 has its soffit not above its sill (MASSE31) "
                                        "at time [s]    754.50"}));
}

} // namespace
} // namespace fyrel::engine::test
