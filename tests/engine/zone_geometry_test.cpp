#include "engine/zonegeometry.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/gasproperties.h"

namespace fyrel::engine {
namespace {

constexpr double kP0 = 101325.0;

// A compartment of floor area A and height H; a pitched roof of rise hr over walls 1 and 2 of
// lengths b and l.
ModelInput Compartment(double A, double H, CeilingType type = CeilingType::Flat, double hr = 0.0, double b = 0.0, double l = 0.0)
{
    ModelInput input;
    input.rAfloor = A;
    input.rHeight = H;
    input.iceiltype = type;
    input.roofRise = hr;
    input.roofLength1 = b;
    input.roofLength2 = l;
    input.rPinitial = kP0;
    return input;
}

TEST(ZoneGeometry, VolumesOfTheCeilingTypes)
{
    const ModelInput flat = Compartment(20.0, 3.0);
    const ModelInput doublePitch = Compartment(20.0, 4.0, CeilingType::DoublePitch, 1.0, 4.0, 5.0);
    const ModelInput singlePitch = Compartment(20.0, 4.0, CeilingType::SinglePitch, 1.0, 4.0, 5.0);
    const ModelInput noRise = Compartment(20.0, 4.0, CeilingType::DoublePitch, 0.0, 4.0, 5.0);
    struct Case {
        const char* name;
        ModelInput shape;
        double Zs;
        ZoneVolumes expected;
    };
    const Case cases[] = {
        {"flat, initial interface 0.05 m under the ceiling", flat, 2.95, {60.0, 1.0, 59.0}},
        {"double pitch, interface within the roof", doublePitch, 3.5, {70.0, 2.5, 67.5}},
        {"double pitch, interface at the eaves", doublePitch, 3.0, {70.0, 10.0, 60.0}},
        {"double pitch, interface below the eaves", doublePitch, 2.0, {70.0, 30.0, 40.0}},
        {"single pitch, same prism", singlePitch, 3.5, {70.0, 2.5, 67.5}},
        {"pitched type without rise is flat", noRise, 2.0, {80.0, 40.0, 40.0}},
    };
    for (const Case& c : cases) {
        const ZoneVolumes v = VOLUME(c.shape, c.Zs);
        EXPECT_NEAR(v.total, c.expected.total, 1e-12) << c.name;
        EXPECT_NEAR(v.upper, c.expected.upper, 1e-12) << c.name;
        EXPECT_NEAR(v.lower, c.expected.lower, 1e-12) << c.name;
    }
}

TEST(ZoneGeometry, GasAtRestStaysAtRest)
{
    const ModelInput shape = Compartment(20.0, 3.0);
    const GasState gas{0.0, 293.0, 293.0, 2.95};
    for (const GasDerivatives d : {DERIVPT(shape, gas, {}), DERIVPT1(shape, gas, {})}) {
        EXPECT_EQ(d.pressureRise, 0.0);
        EXPECT_EQ(d.TU, 0.0);
        EXPECT_EQ(d.TL, 0.0);
        EXPECT_EQ(d.Zs, 0.0);
    }
}

// Mass of the gas above and below the interface for a state, kg.
std::pair<double, double> LayerMasses(const ModelInput& shape, const GasState& s)
{
    const ZoneVolumes v = VOLUME(shape, s.Zs);
    const double P = kP0 + s.pressureRise;
    return {GasDensity(P, s.TU) * v.upper, GasDensity(P, s.TL) * v.lower};
}

GasState Advance(const GasState& s, const GasDerivatives& d, double dt)
{
    return {s.pressureRise + dt * d.pressureRise, s.TU + dt * d.TU, s.TL + dt * d.TL, s.Zs + dt * d.Zs};
}

TEST(ZoneGeometry, TwoZoneDerivativesCarryTheLayerMassBalances)
{
    // The derivatives must move each layer's mass, rho V, at the rate of its balance. A closed room
    // that is only heated keeps the mass of both layers; with layers at different temperatures the
    // one ratio of specific heats of the pressure equation leaves a small mismatch.
    const ModelInput flat = Compartment(20.0, 3.0);
    const ModelInput pitched = Compartment(20.0, 4.0, CeilingType::DoublePitch, 1.0, 4.0, 5.0);
    struct Case {
        const char* name;
        ModelInput shape;
        GasState gas;
        LayerBalances balances;
        double tolerance;  // kg/s
    };
    const Case cases[] = {
        {"closed room heated, equal layers", flat, {0.0, 400.0, 400.0, 2.0}, {0.0, 0.0, 1.0e5, 0.0}, 1e-9},
        {"closed room heated below, equal layers", pitched, {5.0, 350.0, 350.0, 3.4}, {0.0, 0.0, 2.0e4, 3.0e4}, 1e-9},
        {"fire with vents", flat, {-2.0, 550.0, 310.0, 2.2}, {0.8, -0.5, 4.0e5, -3.0e4}, 0.01},
        {"fire with vents, interface in the roof", pitched, {-2.0, 550.0, 310.0, 3.2}, {0.8, -0.5, 4.0e5, -3.0e4}, 0.01},
    };
    for (const Case& c : cases) {
        const GasDerivatives d = DERIVPT(c.shape, c.gas, c.balances);
        const double h = 1e-4;
        const auto [upperAfter, lowerAfter] = LayerMasses(c.shape, Advance(c.gas, d, h));
        const auto [upperBefore, lowerBefore] = LayerMasses(c.shape, Advance(c.gas, d, -h));
        EXPECT_NEAR((upperAfter - upperBefore) / (2 * h), c.balances.massUpper, c.tolerance) << c.name;
        EXPECT_NEAR((lowerAfter - lowerBefore) / (2 * h), c.balances.massLower, c.tolerance) << c.name;
    }
}

TEST(ZoneGeometry, OneZoneClosedRoomHeated)
{
    const ModelInput shape = Compartment(20.0, 3.0);
    const GasState gas{0.0, 400.0, 300.0, 1.0};
    const LayerBalances heated{0.0, 0.0, 1.0e5, 0.0};
    const GasDerivatives d = DERIVPT1(shape, gas, heated);
    const double V = 60.0;
    const double expectedRise = 1.0e5 / (V * (1.0 / (HeatCapacityRatio(400.0) - 1.0) + kSpecificHeatSlope * 400.0 / kGasConstant));
    EXPECT_NEAR(d.pressureRise, expectedRise, 1e-9);
    EXPECT_NEAR(d.TU, (1.0e5 + V * d.pressureRise) / (SpecificHeat(400.0) * GasDensity(kP0, 400.0) * V), 1e-9);
    EXPECT_GT(d.pressureRise, 0.0);
    EXPECT_EQ(d.TL, 0.0) << "TL keeps its value from the merge";
    EXPECT_EQ(d.Zs, 0.0) << "Zs keeps its value from the merge";

}

} // namespace
} // namespace fyrel::engine
