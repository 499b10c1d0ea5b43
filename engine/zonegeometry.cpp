#include "engine/zonegeometry.h"

#include "engine/gasproperties.h"

namespace fyrel::engine {

namespace {

bool HasPitchedRoof(const ModelInput& input)
{
    return input.iceiltype != CeilingType::Flat && input.roofRise > 0.0;
}

} // namespace

double SectionArea(const ModelInput& input, double z)
{
    const double eaves = input.rHeight - input.roofRise;
    if (!HasPitchedRoof(input) || z < eaves) {
        return input.rAfloor;
    }
    return input.roofLength1 / input.roofRise * (input.rHeight - z) * input.roofLength2;
}

ZoneVolumes VOLUME(const ModelInput& input, double Zs)
{
    const double A = input.rAfloor;
    const double H = input.rHeight;
    const double hr = input.roofRise;
    ZoneVolumes v;
    if (!HasPitchedRoof(input)) {
        v.total = A * H;
        v.lower = A * Zs;
        v.upper = v.total - v.lower;
        return v;
    }
    // The roof is a prism of length l over a triangle of base b and height hr; at a height z within
    // it the triangle is (b / hr)(H - z) wide.
    const double b = input.roofLength1;
    const double l = input.roofLength2;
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

GasDerivatives DERIVPT(const ModelInput& input, const GasState& gas, const LayerBalances& balances)
{
    const ZoneVolumes v = VOLUME(input, gas.Zs);
    const double P = input.rPinitial + gas.pressureRise;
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
    d.Zs = ((gammaL - 1.0) * balances.energyLower - v.lower * d.pressureRise) / (gammaL * P * SectionArea(input, gas.Zs));
    return d;
}

GasDerivatives DERIVPT1(const ModelInput& input, const GasState& gas, const LayerBalances& balances)
{
    const double V = VOLUME(input, gas.Zs).total;
    const double T = gas.TU;
    const double P = input.rPinitial + gas.pressureRise;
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
