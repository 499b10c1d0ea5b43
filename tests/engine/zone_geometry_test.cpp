#include "engine/zone_geometry.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/gas_properties.h"

namespace fyrel::engine::test {
namespace {

constexpr double kP0 = 101325.0;

// A compartment of floor area A and height H; a pitched roof of rise hr over walls 1 and 2 of
// lengths b and l.
ModelInput Compartment(double A, double H, CeilingType type = CeilingType::Flat, double hr = 0.0, double b = 0.0,
                       double l = 0.0)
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

// What a layer holds in a state: its mass (kg) and its heat content m cp(T) T (J), the enthalpy
// per kilogram that every flow carries.
struct Content {
    double mass = 0.0;
    double heat = 0.0;
};

Content LayerContent(double P, double T, double volume)
{
    const double m = GasDensity(P, T) * volume;
    return {m, m * SpecificHeat(T) * T};
}

// The upper layer (with one zone the zone) and the lower layer of a state.
std::pair<Content, Content> Contents(const ModelInput& shape, const GasState& s, bool oneZone)
{
    const ZoneVolumes v = VOLUME(shape, s.Zs);
    const double P = kP0 + s.pressureRise;
    if (oneZone) {
        return {LayerContent(P, s.TU, v.total), {}};
    }
    return {LayerContent(P, s.TU, v.upper), LayerContent(P, s.TL, v.lower)};
}

GasState Advance(const GasState& s, const GasDerivatives& d, double dt)
{
    return {s.pressureRise + dt * d.pressureRise, s.TU + dt * d.TU, s.TL + dt * d.TL, s.Zs + dt * d.Zs};
}

TEST(ZoneGeometry, DerivativesKeepTheMassAndEnergyBalancesOfTheLayers)
{
    // Each layer's mass, rho V, must change at the rate of its mass balance, whatever the
    // temperatures of the layers, and its heat content at the rate of its energy balance plus the
    // work of the pressure on it, V dP/dt. Checked by central differences along the derivatives.
    const ModelInput flat = Compartment(20.0, 3.0);
    const ModelInput pitched = Compartment(20.0, 4.0, CeilingType::DoublePitch, 1.0, 4.0, 5.0);
    struct Case {
        const char* name;
        ModelInput shape;
        bool oneZone;
        GasState gas;
        LayerBalances balances;
    };
    const Case cases[] = {
        {"closed room heated, equal layers", flat, false, {0.0, 400.0, 400.0, 2.0}, {0.0, 0.0, 1.0e5, 0.0}},
        {"closed room heated below, equal layers", pitched, false, {5.0, 350.0, 350.0, 3.4}, {0.0, 0.0, 2.0e4, 3.0e4}},
        {"closed room, hot layer over a cool one", flat, false, {30.0, 700.0, 300.0, 2.9}, {0.01, 0.0, 4.0e5, 0.0}},
        {"fire with vents", flat, false, {-2.0, 550.0, 310.0, 2.2}, {0.8, -0.5, 4.0e5, -3.0e4}},
        {"fire with vents, interface in the roof",
         pitched,
         false,
         {-2.0, 550.0, 310.0, 3.2},
         {0.8, -0.5, 4.0e5, -3.0e4}},
        {"one zone, closed room heated", flat, true, {0.0, 400.0, 400.0, 1.0}, {0.0, 0.0, 1.0e5, 0.0}},
        {"one zone, fire with vents", pitched, true, {-3.0, 900.0, 900.0, 1.0}, {-0.4, 0.0, 6.0e5, 0.0}},
        {"one zone, pyrolysis in a closed room", flat, true, {200.0, 800.0, 800.0, 1.0}, {0.05, 0.0, 3.0e5, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GasDerivatives d = c.oneZone ? DERIVPT1(c.shape, c.gas, c.balances) : DERIVPT(c.shape, c.gas, c.balances);
        const double h = 1e-3;
        const auto [upperAfter, lowerAfter] = Contents(c.shape, Advance(c.gas, d, h), c.oneZone);
        const auto [upperBefore, lowerBefore] = Contents(c.shape, Advance(c.gas, d, -h), c.oneZone);
        const auto rate = [h](double after, double before) { return (after - before) / (2 * h); };
        const ZoneVolumes v = VOLUME(c.shape, c.gas.Zs);
        const double upperVolume = c.oneZone ? v.total : v.upper;
        EXPECT_NEAR(rate(upperAfter.mass, upperBefore.mass), c.balances.massUpper, 1e-7);
        EXPECT_NEAR(rate(lowerAfter.mass, lowerBefore.mass), c.balances.massLower, 1e-7);
        const double upperHeat = c.balances.energyUpper + upperVolume * d.pressureRise;
        const double lowerHeat = c.balances.energyLower + (c.oneZone ? 0.0 : v.lower * d.pressureRise);
        EXPECT_NEAR(rate(upperAfter.heat, upperBefore.heat), upperHeat, 1e-6 * std::fabs(upperHeat) + 1e-3);
        EXPECT_NEAR(rate(lowerAfter.heat, lowerBefore.heat), lowerHeat, 1e-6 * std::fabs(lowerHeat) + 1e-3);
        if (c.oneZone) {
            EXPECT_EQ(d.TL, 0.0) << "TL keeps its value from the merge";
            EXPECT_EQ(d.Zs, 0.0) << "Zs keeps its value from the merge";
        }
    }
}

TEST(ZoneGeometry, HeatingAClosedRoomRaisesItsPressureWithItsTemperature)
{
    // At fixed mass and volume an ideal gas keeps P / T: heat raises both in proportion.
    const ModelInput shape = Compartment(20.0, 3.0);
    const GasState gas{0.0, 400.0, 400.0, 1.0};
    const GasDerivatives d = DERIVPT1(shape, gas, {0.0, 0.0, 1.0e5, 0.0});
    EXPECT_GT(d.pressureRise, 0.0);
    EXPECT_NEAR(d.TU / gas.TU, d.pressureRise / kP0, 1e-15);
}

} // namespace
} // namespace fyrel::engine::test
