// Horizontal vents: the flow through one vent in a horizontal partition, and the ceiling vent
// groups of the two-zone and the one-zone model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/gas_properties.h"
#include "engine/horizontal_vents.h"
#include "engine/ventcf2.h"
#include "vent_gas.h"

namespace fyrel::engine::test {
namespace {

constexpr double kPref = 101325.0;

// A space that ends at the vent (floor, ceiling and interface all at Zv): no gas column between
// its floor and the vent, so its floor pressure is its pressure at the vent.
VentSpace Flat(double Zv, double floorPressure, double T, double rho)
{
    return {Zv, Zv, Zv, floorPressure, T, rho, T, rho};
}

// Exchange flow with no pressure difference, from the correlation: each way the same volume.
struct Exchange {
    double Vb; // m3/s
    double Gr; // Grashof number
};
Exchange ZeroPressureExchange(double A, double T1, double rho1, double T2, double rho2)
{
    const double T = (T1 + T2) / 2.0;
    const double rho = (rho1 + rho2) / 2.0;
    const double nu = 4.128e-09 * std::pow(T, 2.5) / (T + 110.4);
    const double e = (rho1 - rho2) / rho;
    const double D = std::sqrt(4.0 * A / 3.141592654);
    return {0.055 * 4.0 / 3.141592654 * A * std::sqrt(kGravity * D * e), D * D * D * 2.0 * kGravity * e / (nu * nu)};
}

TEST(HorizontalVentFlow, DenserGasAboveWithNoPressureDifferenceExchangesEqualVolumes)
{
    const double rho1 = 1.2; // outside air above
    const double rho2 = 0.5; // hot gas below
    struct Row {
        std::string name;
        double A;
        bool blended;
    };
    const std::vector<Row> rows = {
        {"large vent: no viscous blending", 1.0, false},
        {"small vent: scaled by Gr / 2e7", 0.01, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Exchange ex = ZeroPressureExchange(row.A, 293.0, rho1, 700.0, rho2);
        ASSERT_EQ(ex.Gr < 2e7, row.blended) << ex.Gr;
        const double V = row.blended ? ex.Vb * ex.Gr / 2e7 : ex.Vb;
        const VentExchange flow =
            VENTCF2(row.A, Flat(kHeight, 0.0, 293.0, rho1), Flat(kHeight, 0.0, 700.0, rho2), kHeight, kPref, 0.01);
        EXPECT_NEAR(flow.up, V * rho2, 1e-12);
        EXPECT_NEAR(flow.down, V * rho1, 1e-12);
    }
}

TEST(HorizontalVentFlow, ExchangeRunsThroughZeroPressureDifferenceWithoutAJump)
{
    // Outside air above hot gas: the flows at a difference of a nanopascal either way are those at
    // none, and the net upward mass flow grows with the difference all the way from an inflow
    // (equal volumes, the denser gas coming down) through the two-way flow to flooding.
    struct Row {
        std::string name;
        double A;
        double T2;
    };
    const std::vector<Row> rows = {
        {"large vent, hot layer", 1.0, 700.0},
        {"large vent, layer a few kelvins warm", 1.0, 300.0},
        {"small vent: blended with the pressure-driven flow", 0.01, 700.0},
    };
    std::vector<double> differences = {0.0};
    for (const double d : {1e-9, 1e-7, 1e-5, 1e-3, 1e-2, 0.1, 1.0, 10.0, 100.0}) {
        differences.push_back(d);
        differences.push_back(-d);
    }
    std::sort(differences.begin(), differences.end());
    const double rho1 = kPref / (kGasConstant * 293.0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double rho2 = kPref / (kGasConstant * row.T2);
        const auto flow = [&](double delta) {
            return VENTCF2(row.A, Flat(kHeight, 0.0, 293.0, rho1), Flat(kHeight, delta, row.T2, rho2), kHeight, kPref,
                           0.01);
        };
        const VentExchange atZero = flow(0.0);
        ASSERT_GT(atZero.down, 0.0);
        for (const double delta : {-1e-9, 1e-9}) {
            SCOPED_TRACE(delta);
            EXPECT_NEAR(flow(delta).up, atZero.up, 1e-6 * atZero.up);
            EXPECT_NEAR(flow(delta).down, atZero.down, 1e-6 * atZero.down);
        }
        for (std::size_t i = 1; i < differences.size(); ++i) {
            const VentExchange lower = flow(differences[i - 1]);
            const VentExchange higher = flow(differences[i]);
            EXPECT_GT(higher.up - higher.down, lower.up - lower.down)
                << "from " << differences[i - 1] << " Pa to " << differences[i] << " Pa";
        }
    }
}

// Pressure-driven volume flow from the orifice law with compressibility (ratio of specific
// heats 1.4) and the smoothing near zero difference.
double OrificeVolume(double A, double delta, double upstreamPressure, double rhoUp, double epscut)
{
    const double eps = std::fabs(delta) / upstreamPressure;
    const double Cd = 0.6 + 0.25 * eps;
    const double F = 1.0 - std::exp(-std::sqrt(std::fabs(delta) / epscut));
    double psi = std::sqrt(1.4 * std::pow(2.0 / 2.4, 2.4 / 0.4)); // choked
    if (eps < std::pow(2.0 / 2.4, 1.4 / 0.4)) {
        const double r = 1.0 - eps;
        const double P = std::pow(r, 1.0 / 1.4);
        psi = std::sqrt(2.0 * 1.4 / 0.4 * P * P * (1.0 - r / P));
    }
    const double Y = psi / std::sqrt(2.0 * eps);
    return F * Cd * Y * A * std::sqrt(2.0 * std::fabs(delta) / rhoUp);
}

TEST(HorizontalVentFlow, LighterGasAboveGivesPurePressureDrivenFlow)
{
    const double rho1 = 0.6; // lighter above: no exchange flow
    const double rho2 = 1.1;
    const double A = 0.5;
    struct Row {
        std::string name;
        double Pref;
        double p1; // floor pressures
        double p2;
    };
    const std::vector<Row> rows = {
        {"upward", kPref, 0.0, 2.5},
        {"downward", kPref, 4.0, 0.0},
        {"upward, choked", 1000.0, 0.0, 1500.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double Pv1 = row.Pref + row.p1;
        const double Pv2 = row.Pref + row.p2;
        const double epscut = 0.01 * std::max({1.0, row.p1, row.p2});
        const VentExchange flow =
            VENTCF2(A, Flat(kHeight, row.p1, 600.0, rho1), Flat(kHeight, row.p2, 320.0, rho2), kHeight, row.Pref, 0.01);
        if (Pv2 > Pv1) {
            const double V = OrificeVolume(A, Pv2 - Pv1, Pv2, rho2, epscut);
            EXPECT_NEAR(flow.up, V * rho2 * Pv1 / Pv2, 1e-12 * V);
            EXPECT_EQ(flow.down, 0.0);
        } else {
            const double V = OrificeVolume(A, Pv1 - Pv2, Pv1, rho1, epscut);
            EXPECT_NEAR(flow.down, V * rho1 * Pv2 / Pv1, 1e-12 * V);
            EXPECT_EQ(flow.up, 0.0);
        }
    }
}

TEST(HorizontalVentFlow, PressureAtOrAboveFloodingGivesOneWayFlow)
{
    // Outside air above, hot gas pushed up through the vent hard enough to flood it.
    const VentExchange flooded =
        VENTCF2(1.0, Flat(kHeight, 0.0, 293.0, 1.2), Flat(kHeight, 50.0, 700.0, 0.5), kHeight, kPref, 0.01);
    EXPECT_GT(flooded.up, 0.0);
    EXPECT_EQ(flooded.down, 0.0);
    // Below flooding both ways carry flow, the main one in the pressure-driven direction.
    const VentExchange twoWay =
        VENTCF2(1.0, Flat(kHeight, 0.0, 293.0, 1.2), Flat(kHeight, 0.2, 700.0, 0.5), kHeight, kPref, 0.01);
    EXPECT_GT(twoWay.down, 0.0);
    EXPECT_GT(twoWay.up / 0.5, twoWay.down / 1.2);
}

HorizontalVentGroup Group(int count, double area)
{
    HorizontalVentGroup group;
    group.nbHV = count;
    group.rAreaHV = area;
    return group;
}

TEST(HorizontalVents, GroupsFollowTheVentFlowOfTheirSides)
{
    const std::vector<double> percent = {50.0};
    // The outside air at the ambient temperature.
    const double Tout = test::kTini;
    const double rhoOut = kP0 / (kGasConstant * Tout);
    struct Row {
        std::string name;
        ZoneGas gas;
        bool oneZone;
        double area; // of one vent, half of it open
    };
    // The small vents have a Grashof number below 2e7, where the viscosity, and so the
    // temperature given to the outside, enters the flow.
    const std::vector<Row> rows = {
        {"two zones", Gas(-3.0, 650.0, 310.0, 1.7), false, 0.8},
        {"two zones, over-pressure", Gas(6.0, 650.0, 310.0, 1.7), false, 0.8},
        {"two zones, small vents", Gas(-0.1, 650.0, 310.0, 1.7), false, 0.004},
        {"one zone", Gas(-3.0, 650.0, 650.0, 1.7), true, 0.8},
        {"one zone, small vents", Gas(-0.1, 650.0, 650.0, 1.7), true, 0.004},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<HorizontalVentGroup> groups = {Group(2, row.area)};
        const ZoneGas& g = row.gas;
        const double Pf = kP0 + g.dp;
        // The outside is the column of outside air from the ground up to the vent, at P0 on the
        // ground, split where the gas below is.
        const double interface = row.oneZone ? 0.1 : g.Zs;
        const VentSpace above{0.0, kHeight, interface, 0.0, Tout, rhoOut, Tout, rhoOut};
        const VentSpace below{
            0.0, kHeight, interface, g.dp, g.TL, Pf / (kGasConstant * g.TL), g.TU, Pf / (kGasConstant * g.TU)};
        const VentExchange one = VENTCF2(row.area / 2.0, above, below, kHeight, kP0, 0.01);
        const VentFlows flows =
            row.oneZone ? HORIZONTALVENT1Z(g, groups, percent) : HORIZONTALVENT2Z(g, groups, percent);
        EXPECT_NEAR(flows.mIn, 2.0 * one.down, 1e-12);
        EXPECT_NEAR(flows.mOut, -2.0 * one.up, 1e-12);
        EXPECT_NEAR(flows.hIn, flows.mIn * SpecificHeat(Tout) * Tout, 1e-6);
        EXPECT_NEAR(flows.hOut, flows.mOut * SpecificHeat(g.TU) * g.TU, 1e-6);
        EXPECT_GE(flows.mIn, 0.0);
        EXPECT_LE(flows.mOut, 0.0);
    }
}

TEST(HorizontalVents, GasAtRestCarriesNoFlow)
{
    // Still gas at the ambient temperature and pressure under a ceiling vent weighs what the
    // outside air beside it weighs: no pressure difference, no buoyancy, no flow at all.
    const std::vector<HorizontalVentGroup> groups = {Group(3, 0.8)};
    const std::vector<double> percent = {100.0};
    const double Tini = test::kTini;
    for (const double Zs : {kHeight - 0.05, 1.7, kHeight}) {
        SCOPED_TRACE(Zs);
        for (const VentFlows& flows : {HORIZONTALVENT2Z(Gas(0.0, Tini, Tini, Zs), groups, percent),
                                       HORIZONTALVENT1Z(Gas(0.0, Tini, Tini, Zs), groups, percent)}) {
            EXPECT_EQ(flows.mIn, 0.0);
            EXPECT_EQ(flows.mOut, 0.0);
            EXPECT_EQ(flows.hIn, 0.0);
            EXPECT_EQ(flows.hOut, 0.0);
        }
    }
}

TEST(HorizontalVents, InterfaceAtTheCeilingVentsTheLowerLayerWithTheUpperEnthalpy)
{
    const std::vector<HorizontalVentGroup> groups = {Group(1, 1.0)};
    const std::vector<double> percent = {100.0};
    const VentFlows cool = HORIZONTALVENT2Z(Gas(2.0, 500.0, 320.0, kHeight), groups, percent);
    const VentFlows hot = HORIZONTALVENT2Z(Gas(2.0, 900.0, 320.0, kHeight), groups, percent);
    ASSERT_LT(cool.mOut, 0.0);
    EXPECT_EQ(cool.mOut, hot.mOut);
    EXPECT_EQ(cool.mIn, hot.mIn);
    EXPECT_NEAR(hot.hOut, hot.mOut * SpecificHeat(900.0) * 900.0, 1e-6);
}

TEST(HorizontalVents, ClosedOrEmptyGroupsCarryNothing)
{
    const ZoneGas gas = Gas(-3.0, 650.0, 310.0, 1.7);
    struct Row {
        std::string name;
        HorizontalVentGroup group;
        double percent;
    };
    const std::vector<Row> rows = {
        {"closed by its law", Group(2, 0.8), 0.0},
        {"vents of no area", Group(2, 0.0), 100.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<HorizontalVentGroup> groups = {row.group};
        const std::vector<double> percent = {row.percent};
        for (const VentFlows& flows :
             {HORIZONTALVENT2Z(gas, groups, percent), HORIZONTALVENT1Z(gas, groups, percent)}) {
            EXPECT_EQ(flows.mIn, 0.0);
            EXPECT_EQ(flows.mOut, 0.0);
            EXPECT_EQ(flows.hIn, 0.0);
            EXPECT_EQ(flows.hOut, 0.0);
        }
    }
}

} // namespace
} // namespace fyrel::engine::test
