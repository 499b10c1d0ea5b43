// Radiation through the open and closed parts of the openings, and of the fire to the lower walls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/hydrostatics.h"
#include "engine/model_input.h"
#include "engine/radiation.h"
#include "vent_gas.h"

namespace fyrel::engine::test {
namespace {

constexpr double kGlass = 0.6; // repsilglass

Opening Window(double sill, double soffit, int iadia)
{
    return test::MakeOpening(sill, soffit, 2.0, iadia);
}

// Radiant loss of gas at T through a band of height h and width w, emissivity eps, to the
// outside at Tout.
double Loss(double eps, double T, double Tout, double h, double w)
{
    return eps * 5.67e-8 * (std::pow(T, 4) - std::pow(Tout, 4)) * h * w;
}

TEST(Radiation, BandRoutines)
{
    EXPECT_NEAR(RADFLUX(293.0, 1000.0, 0.5, 1.5, 2.0), 5.103e-8 * (1e12 - std::pow(293.0, 4)) * 2.0, 1e-9);
    EXPECT_NEAR(RADFLUXGLASS(0.6, 293.0, 1000.0, 0.5, 1.0, 2.0), 0.6 * 5.67e-8 * (1e12 - std::pow(293.0, 4)), 1e-9);
}

TEST(Radiation, OneZoneRadiatesBelowItsNeutralPlaneAndThroughGlazing)
{
    const double Tg = 800.0;
    const double Tout = kTout;
    const double dp = -4.0;
    const double zN = std::log((kP0 + dp) / kP0) * kGasConstant * Tg * Tout / (kGravity * (Tout - Tg));
    ASSERT_GT(zN, 0.5);
    ASSERT_LT(zN, 1.5);
    struct Row {
        std::string name;
        double dp;
        Opening opening;
        double percent;
        double loss;
    };
    const std::vector<Row> rows = {
        {"plane within: the band from the sill to the plane", dp, Window(0.2, 2.0, 0), 100.0,
         Loss(0.9, Tg, Tout, zN - 0.2, 2.0)},
        {"plane above: the whole opening", dp, Window(0.1, 0.4, 0), 100.0, Loss(0.9, Tg, Tout, 0.3, 2.0)},
        {"plane below: nothing open radiates", dp, Window(1.6, 2.0, 0), 100.0, 0.0},
        {"over-pressure puts the plane under the floor", 3.0, Window(0.0, 2.0, 0), 100.0, 0.0},
        {"glazing radiates over the full height", dp, Window(0.2, 2.0, 1), 25.0,
         Loss(0.9, Tg, Tout, zN - 0.2, 0.5) + Loss(kGlass, Tg, Tout, 1.8, 1.5)},
        {"closed opening: glazing only", dp, Window(0.2, 2.0, 1), 0.0, Loss(kGlass, Tg, Tout, 1.8, 2.0)},
        {"fully open: no glazing", dp, Window(0.2, 2.0, 1), 100.0, Loss(0.9, Tg, Tout, zN - 0.2, 2.0)},
        {"adiabatic: no glazing at any percentage", dp, Window(0.2, 2.0, 0), 0.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Opening> openings = {row.opening};
        const std::vector<double> percent = {row.percent};
        EXPECT_NEAR(RADOPEN1(Gas(row.dp, Tg, Tg, 0.0), openings, percent, kGlass), -row.loss, 1e-9 * row.loss + 1e-12);
    }
    // A zone at the outside temperature radiates nothing, whatever its pressure.
    const std::vector<Opening> openings = {Window(0.2, 2.0, 1)};
    const std::vector<double> percent = {50.0};
    for (const double pressure : {-4.0, 0.0, 4.0}) {
        EXPECT_EQ(RADOPEN1(Gas(pressure, Tout, Tout, 0.0), openings, percent, kGlass), 0.0) << pressure;
    }
}

const ZoneGas kUpperPlane = test::UpperPlaneGas();
const ZoneGas kLowerPlane = test::LowerPlaneGas();

TEST(Radiation, TwoZonesOpenPartByCase)
{
    const double Zs = 1.5;
    const double Za = ZP(kUpperPlane);
    const double Zb = ZP(kLowerPlane);
    ASSERT_GT(Za, Zs + 0.1);
    ASSERT_LT(Zb, Zs - 0.5);
    // The plane in the upper layer over a lower layer warmer than the outside.
    const ZoneGas C = Gas(-3.0, 600.0, 320.0, Zs);
    const double Zc = ZP(C);
    ASSERT_GT(Zc, Zs + 0.1);
    ASSERT_LT(Zc, 2.5);
    const double w = 2.0 * 0.75; // open width at 75 %
    const auto Fo = [&](const ZoneGas& g, bool upper, double from, double to) {
        return Loss(0.9, upper ? g.TU : g.TL, kTout, to - from, w);
    };
    struct Row {
        std::string name;
        ZoneGas gas;
        double sill;
        double soffit;
        int ncase;
        double lower; // loss of the lower layer
        double upper; // loss of the upper layer
    };
    const ZoneGas& A = kUpperPlane;
    const ZoneGas& B = kLowerPlane;
    const std::vector<Row> rows = {
        {"1", A, 0.2, 1.0, 1, Fo(A, false, 0.2, 1.0), 0.0},
        {"1: interface at the soffit", A, 0.2, Zs, 1, Fo(A, false, 0.2, Zs), 0.0},
        {"3", A, 1.0, Za, 3, Fo(A, false, 1.0, Zs), Fo(A, true, Zs, Za)},
        {"5", A, Zs, Za - 0.02, 5, 0.0, Fo(A, true, Zs, Za - 0.02)},
        {"2: lower layer, plane within", B, 0.2, 1.2, 2, Fo(B, false, 0.2, Zb), 0.0},
        {"7", A, 1.55, 2.5, 7, 0.0, Fo(A, true, 1.55, Za)},
        // Each band radiates at the temperature of the layer it lies in, as in cases 2 and 3, so that
        // no loss jumps as the plane or the interface passes an edge of the opening.
        {"9: the band below the plane lies in the lower layer", B, 0.3, 2.0, 9, Fo(B, false, 0.3, Zb), 0.0},
        {"10: the band below the interface at TL, the one above it at TU", C, 1.0, 2.5, 10, Fo(C, false, 1.0, Zs),
         Fo(C, true, Zs, Zc)},
        {"4: plane at the sill", B, Zb, 1.4, 4, 0.0, 0.0},
        {"6", B, 1.0, 2.0, 6, 0.0, 0.0},
        {"8", B, 1.6, 2.5, 8, 0.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Opening> openings = {Window(row.sill, row.soffit, 0)};
        const std::vector<double> percent = {75.0};
        StepMemory<int> lastCase;
        LayerRadiation radiation;
        ASSERT_FALSE(RADOPEN2Z(row.gas, openings, percent, kGlass, lastCase, radiation).fatal);
        EXPECT_EQ(lastCase.Proposed(), row.ncase);
        EXPECT_NEAR(radiation.RL, -row.lower, 1e-9 * row.lower + 1e-12);
        EXPECT_NEAR(radiation.RU, -row.upper, 1e-9 * row.upper + 1e-12);
    }
}

TEST(Radiation, TwoZonesClosedPartByInterface)
{
    const double TU = 700.0;
    const double TL = 400.0;
    const double w = 2.0 * 0.5; // closed width at 50 %
    struct Row {
        std::string name;
        double dp;
        double sill;
        double soffit;
        double lower;
        double upper;
    };
    // With an over-pressure the neutral plane lies under the floor and no open part radiates;
    // with a pressure rise of 1e-4 Pa or less no open part radiates either.
    const std::vector<Row> rows = {
        {"over-pressure, below the interface", 2.0, 0.2, 1.0, Loss(kGlass, TL, kTout, 0.8, w), 0.0},
        {"over-pressure, across it", 2.0, 1.0, 2.0, Loss(kGlass, TL, kTout, 0.5, w), Loss(kGlass, TU, kTout, 0.5, w)},
        {"over-pressure, above it", 2.0, 1.6, 2.5, 0.0, Loss(kGlass, TU, kTout, 0.9, w)},
        {"tiny pressure rise, across", -1e-4, 1.0, 2.0, Loss(kGlass, TL, kTout, 0.5, w),
         Loss(kGlass, TU, kTout, 0.5, w)},
        {"interface exactly at the sill: all to the upper layer", 2.0, 1.5, 2.5, 0.0, Loss(kGlass, TU, kTout, 1.0, w)},
        {"interface exactly at the soffit: all to the lower layer", 2.0, 0.5, 1.5, Loss(kGlass, TL, kTout, 1.0, w),
         0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Opening> openings = {Window(row.sill, row.soffit, 1)};
        const std::vector<double> percent = {50.0};
        StepMemory<int> lastCase;
        LayerRadiation radiation;
        ASSERT_FALSE(RADOPEN2Z(Gas(row.dp, TU, TL, 1.5), openings, percent, kGlass, lastCase, radiation).fatal);
        EXPECT_NEAR(radiation.RL, -row.lower, 1e-9 * row.lower + 1e-12);
        EXPECT_NEAR(radiation.RU, -row.upper, 1e-9 * row.upper + 1e-12);
    }
}

TEST(Radiation, TwoZonesAmbiguousOpeningStopsTheRun)
{
    // An opening of no height at the interface, with the plane above: cases 1 and 5.
    const std::vector<Opening> openings = {Window(0.2, 1.0, 0), Window(1.5, 1.5, 0)};
    const std::vector<double> percent = {100.0, 100.0};
    StepMemory<int> lastCase;
    LayerRadiation radiation;
    const ModelStop stop = RADOPEN2Z(kUpperPlane, openings, percent, kGlass, lastCase, radiation);
    ASSERT_TRUE(stop.fatal);
    EXPECT_EQ(stop.lines, (std::vector<std::string>{" Error in subroutine radopen2Z, icase(.ne.1) = 2", " ncase = 5"}));
}

TEST(Radiation, FireRadiatesOntoTheLowerWallsAndTheFloor)
{
    ModelInput model;
    model.rAfloor = 20.0;
    model.rHeight = 3.0;
    model.walls.resize(2);
    model.walls[0].walllength = 10.0;
    model.walls[1].walllength = 10.0;
    // 30 % of 1 MW over 20 m2 of floor and 2 x 10 m x 2 m of lower walls.
    EXPECT_DOUBLE_EQ(RADFIRETOWALLL(model, 2.0, 1e6), 5000.0);
}

} // namespace
} // namespace fyrel::engine::test
