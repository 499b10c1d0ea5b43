#include "engine/zone_geometry.h"

#include "engine/gas_properties.h"

namespace fyrel::engine {

namespace {

bool HasPitchedRoof(const ModelInput& input)
{
    return input.iceiltype != CeilingType::Flat && input.roofRise > 0.0;
}

// The layer balances of an ideal gas whose specific heat is linear in temperature, cp = a + b T.
// A layer of volume V at the common pressure P holds m = P V / (R T); it carries the enthalpy
// h(T) = (a + s T) T per kilogram, as every flow does (s = b: h = cp(T) T), so that its heat content
// is m h(T) = P V (a + s T) / R. Its mass balance is dm/dt = m' and its energy balance
// d(m h)/dt = H' + V dP/dt. Written for the rate X = d(P V)/dt of a layer, the two give
//     X (a + 2 s T) / R = H' + s T^2 m' + V dP/dt,     dT/dt = T (X - R T m') / (P V),
// and the layers share the compartment: X summed over them is V_total dP/dt. Mass is kept by
// construction, whatever the temperatures of the layers.
struct Layer {
    double volume = 0.0; // m3
    double T = 0.0;      // K
    double mass = 0.0;   // balance, kg/s
    double energy = 0.0; // balance, W
};

// (a + 2 s T) / R: how much P V a layer's heat content asks for, per unit of it.
double ContentFactor(double T)
{
    return (EnthalpyPerKelvin(T) + enthalpySlope * T) / kGasConstant;
}

// H' + s T^2 m': the energy balance with the share of the enthalpy's slope that the mass
// balance moves, W.
double Source(const Layer& layer)
{
    return layer.energy + enthalpySlope * layer.T * layer.T * layer.mass;
}

// X = d(P V)/dt of a layer at the pressure rate dP (Pa/s), Pa m3/s.
double PressureVolumeRate(const Layer& layer, double dP)
{
    return (Source(layer) + layer.volume * dP) / ContentFactor(layer.T);
}

// dT/dt of a layer at the absolute pressure P whose P V changes at X.
double TemperatureRate(const Layer& layer, double P, double X)
{
    return layer.T * (X - kGasConstant * layer.T * layer.mass) / (P * layer.volume);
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
    const Layer upper{v.upper, gas.TU, balances.massUpper, balances.energyUpper};
    const Layer lower{v.lower, gas.TL, balances.massLower, balances.energyLower};
    const double kU = ContentFactor(gas.TU);
    const double kL = ContentFactor(gas.TL);

    GasDerivatives d;
    // X_U + X_L = V dP/dt, with X of each layer affine in dP.
    d.pressureRise =
        (Source(upper) / kU + Source(lower) / kL) / (upper.volume * (1.0 - 1.0 / kU) + lower.volume * (1.0 - 1.0 / kL));
    const double XL = PressureVolumeRate(lower, d.pressureRise);
    d.TU = TemperatureRate(upper, P, PressureVolumeRate(upper, d.pressureRise));
    d.TL = TemperatureRate(lower, P, XL);
    // The lower layer's volume changes by (X_L - V_L dP/dt) / P; the interface moves by that over
    // the horizontal section at its height, which narrows within a pitched roof.
    d.Zs = (XL - lower.volume * d.pressureRise) / P / SectionArea(input, gas.Zs);
    return d;
}

GasDerivatives DERIVPT1(const ModelInput& input, const GasState& gas, const LayerBalances& balances)
{
    const double V = VOLUME(input, gas.Zs).total;
    const double P = input.rPinitial + gas.pressureRise;
    const Layer zone{V, gas.TU, balances.massUpper, balances.energyUpper};

    GasDerivatives d;
    // The zone fills the compartment: X = V dP/dt.
    d.pressureRise = Source(zone) / (V * (ContentFactor(gas.TU) - 1.0));
    d.TU = TemperatureRate(zone, P, V * d.pressureRise);
    return d;
}

} // namespace fyrel::engine
