#include "engine/zonegeometry.h"

#include "engine/gasproperties.h"

namespace fyrel::engine {

namespace {

bool HasPitchedRoof(const CompartmentShape& shape)
{
    return (shape.ceilingType == kDoublePitchRoof || shape.ceilingType == kSinglePitchRoof) && shape.roofRise > 0.0;
}

} // namespace

double SectionArea(const CompartmentShape& shape, double z)
{
    const double eaves = shape.height - shape.roofRise;
    if (!HasPitchedRoof(shape) || z < eaves) {
        return shape.floorArea;
    }
    return shape.roofWidth / shape.roofRise * (shape.height - z) * shape.roofLength;
}

ZoneVolumes VOLUME(const CompartmentShape& shape, double Zs)
{
    const double A = shape.floorArea;
    const double H = shape.height;
    const double hr = shape.roofRise;
    ZoneVolumes v;
    if (!HasPitchedRoof(shape)) {
        v.total = A * H;
        v.lower = A * Zs;
        v.upper = v.total - v.lower;
        return v;
    }
    // The roof is a prism of length l over a triangle of base b and height hr; at a height z within
    // it the triangle is (b / hr)(H - z) wide.
    const double b = shape.roofWidth;
    const double l = shape.roofLength;
    v.total = A * (H - hr) + 0.5 * b * hr * l;
    if (H - hr <= Zs) {
        v.upper = 0.5 * (b / hr) * (H - Zs) * (H - Zs) * l;
        v.lower = v.total - v.upper;
    } else {
        v.lower = A * Zs;
        v.upper = v.total - v.lower;
    }
    return v;
}

GasDerivatives DERIVPT(const CompartmentShape& shape, double P0, const GasState& gas, const LayerBalances& balances)
{
    const ZoneVolumes v = VOLUME(shape, gas.Zs);
    const double P = P0 + gas.pressureRise;
    const double rhoU = GasDensity(P, gas.TU);
    const double rhoL = GasDensity(P, gas.TL);
    const double cpU = SpecificHeat(gas.TU);
    const double cpL = SpecificHeat(gas.TL);
    const double gammaU = HeatCapacityRatio(gas.TU);
    const double gammaL = HeatCapacityRatio(gas.TL);

    GasDerivatives d;
    // The ratio of specific heats of the upper layer serves for the whole gas.
    d.pressureRise = (gammaU - 1.0) * (balances.energyUpper + balances.energyLower) / v.total;
    // The compression work V dP/dt heats each layer as it heats the single zone: m cp dT/dt =
    // H' - cp m' T + V dP/dt follows from the energy and mass balances of an ideal gas, and keeps
    // the mass of a closed layer constant.
    d.TU = (balances.energyUpper - cpU * balances.massUpper * gas.TU + v.upper * d.pressureRise) / (cpU * rhoU * v.upper);
    d.TL = (balances.energyLower - cpL * balances.massLower * gas.TL + v.lower * d.pressureRise) / (cpL * rhoL * v.lower);
    // The interface moves by the volume change of the lower layer over the horizontal section at
    // its height, which narrows within a pitched roof.
    d.Zs = ((gammaL - 1.0) * balances.energyLower - v.lower * d.pressureRise) / (gammaL * P * SectionArea(shape, gas.Zs));
    return d;
}

GasDerivatives DERIVPT1(const CompartmentShape& shape, double P0, const GasState& gas, const LayerBalances& balances)
{
    const double V = VOLUME(shape, gas.Zs).total;
    const double T = gas.TU;
    const double P = P0 + gas.pressureRise;
    const double rho = GasDensity(P, T);
    const double cp = SpecificHeat(T);
    const double gamma = HeatCapacityRatio(T);
    const double m = balances.massUpper;
    const double E = balances.energyUpper;

    GasDerivatives d;
    // The terms in the specific-heat slope come from the temperature dependence of cp.
    d.pressureRise = (E + kSpecificHeatSlope * m * T * T)
        / (V * (1.0 / (gamma - 1.0) + kSpecificHeatSlope * T / kGasConstant));
    d.TU = (E - cp * m * T + V * d.pressureRise) / (cp * rho * V);
    return d;
}

} // namespace fyrel::engine
