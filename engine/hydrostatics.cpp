#include "engine/hydrostatics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/gas_properties.h"
#include "engine/gauss.h"
#include "engine/orifice_flow.h"

namespace fyrel::engine {

namespace {

// Below the floor, so that an over-pressured compartment has every opening above its neutral
// plane; the same distance above the ceiling when the upper layer has no pressure gradient of
// its own against the outside.
constexpr double kNeutralPlaneOutside = 10.0; // m
// A pressure difference smaller than this (Pa) flows, but shows no direction to the checks of the
// openings' cases: ZP finds the neutral plane from absolute pressures, so a strip beside it may
// push against its case by a rounding.
constexpr double kLeastDirection = 0.001;
// Points of the strip quadrature.
constexpr int kStripPoints = 6;

} // namespace

double ColumnPressure(double Pbase, double T, double z)
{
    return Pbase * std::exp(-(z * kGravity / kGasConstant) / T);
}

PressureAtHeight PZ(const ZoneGas& gas, double Z)
{
    const double Pf = gas.rPinitial + gas.dp;
    if (Z <= gas.Zs)
        return {ColumnPressure(Pf, gas.TL, Z), 0};
    const double Pi = ColumnPressure(Pf, gas.TL, gas.Zs);
    return {ColumnPressure(Pi, gas.TU, Z - gas.Zs), 1};
}

// Difference of the reciprocals 1/T - 1/Tout (1/K): exactly 0 for a gas at the outside temperature.
double InverseTemperatureExcess(double T, double Tout)
{
    return (Tout - T) / (T * Tout);
}

PressureAtHeight PressureDifference(const ZoneGas& gas, double z)
{
    const double Tout = gas.Tini;
    const double lower = std::min(z, gas.Zs);
    const double upper = std::max(z - gas.Zs, 0.0);
    // ln(inside / outside) at z: the floor's ratio, less what each layer's column loses against
    // the outside one. Taken as one exponent, the difference carries no rounding of the absolute
    // pressures, and a gas at rest (no rise, the outside temperature) gives exactly zero.
    const double exponent =
        std::log1p(gas.dp / gas.rPinitial)
        - kGravity / kGasConstant
              * (lower * InverseTemperatureExcess(gas.TL, Tout) + upper * InverseTemperatureExcess(gas.TU, Tout));
    return {ColumnPressure(gas.rPinitial, Tout, z) * std::expm1(exponent), z <= gas.Zs ? 0 : 1};
}

double ZP(const ZoneGas& gas)
{
    const double P0 = gas.rPinitial;
    const double Pf = P0 + gas.dp;
    const double Tout = gas.Tini;
    if (Pf == P0)
        return 0.0;
    if (Pf > P0)
        return -kNeutralPlaneOutside;
    const double Pi = ColumnPressure(Pf, gas.TL, gas.Zs);
    const double Po = ColumnPressure(P0, Tout, gas.Zs);
    if (Pi - Po > 0.0) {
        return std::log(Pf / P0) * kGasConstant * gas.TL * Tout / (kGravity * (Tout - gas.TL));
    }
    if (Pi - Po < 0.0) {
        // An upper layer no warmer than the outside never meets it above the interface; one a
        // little warmer meets it far above, which the formula gives without a jump.
        if (gas.TU <= Tout)
            return gas.rHeight + kNeutralPlaneOutside;
        return gas.Zs + std::log(Pi / Po) * kGasConstant * gas.TU * Tout / (kGravity * (Tout - gas.TU));
    }
    return gas.Zs;
}

double OneZoneNeutralPlane(const ZoneGas& gas)
{
    const double P0 = gas.rPinitial;
    const double Pf = P0 + gas.dp;
    const double Tout = gas.Tini;
    const double Tg = gas.TU;
    if (Pf == P0)
        return 0.0;
    if (Tout == Tg) {
        return Pf > P0 ? -kNeutralPlaneOutside : gas.rHeight + kNeutralPlaneOutside;
    }
    return std::log(Pf / P0) * kGasConstant * Tg * Tout / (kGravity * (Tout - Tg));
}

StripFlow INTEGRAM(const ZoneGas& gas, double Z1, double Z2, double B, double CD)
{
    StripFlow flow;
    const double P0 = gas.rPinitial;
    const double Pf = P0 + gas.dp;
    const double Tout = gas.Tini;
    const double rhoOut = GasDensity(P0, Tout);
    const double rhoU = GasDensity(Pf, gas.TU);
    const double rhoL = GasDensity(Pf, gas.TL);

    std::array<double, kStripPoints> x{};
    std::array<double, kStripPoints> w{};
    int ierr = 0;
    GAUSS(kStripPoints, x, w, ierr);
    const double m = (Z1 + Z2) / 2.0;
    const double h = (Z2 - Z1) / 2.0;

    // Layer of the last point evaluated: the highest, which gives the strip's outflow enthalpy.
    double Tlayer = gas.TL;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double z = h * x[i] + m;
        const PressureAtHeight difference = PressureDifference(gas, z);
        const bool upper = difference.LAYER == 1;
        Tlayer = upper ? gas.TU : gas.TL;
        const double rhoLayer = upper ? rhoU : rhoL;
        const double delta = difference.P;
        const bool shows = std::fabs(delta) >= kLeastDirection;
        if (delta < 0.0) {
            if (shows)
                flow.FIN = 1;
            flow.MIN += w[i] * CD * B * std::sqrt(2.0 * rhoOut) * OrificeRoot(-delta);
        } else {
            if (shows)
                flow.FOUT = 1;
            flow.MOUT += w[i] * -CD * B * std::sqrt(2.0 * rhoLayer) * OrificeRoot(delta);
        }
    }
    flow.MIN *= h;
    flow.MOUT *= h;
    flow.HIN = EnthalpyPerKelvin(Tout) * flow.MIN * Tout;
    flow.HOUT = EnthalpyPerKelvin(Tlayer) * flow.MOUT * Tlayer;
    return flow;
}

} // namespace fyrel::engine
