#include "engine/hydrostatics.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/gasproperties.h"
#include "engine/gauss.h"

namespace fyrel::engine {

namespace {

// Below the floor, so that an over-pressured compartment has every opening above its neutral
// plane; the same distance above the ceiling when the upper layer has no pressure gradient of
// its own against the outside.
constexpr double kNeutralPlaneOutside = 10.0; // m
// Below this temperature difference (K) the upper-layer profile runs parallel to the outside
// one.
constexpr double kParallelProfiles = 0.01;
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
    if (Z <= gas.Zs) return {ColumnPressure(Pf, gas.TL, Z), 0};
    const double Pi = ColumnPressure(Pf, gas.TL, gas.Zs);
    return {ColumnPressure(Pi, gas.TU, Z - gas.Zs), 1};
}

double ZP(const ZoneGas& gas)
{
    const double P0 = gas.rPinitial;
    const double Pf = P0 + gas.dp;
    const double Tout = gas.Tini - kOutsideBelowAmbient;
    if (Pf == P0) return 0.0;
    if (Pf > P0) return -kNeutralPlaneOutside;
    const double Pi = ColumnPressure(Pf, gas.TL, gas.Zs);
    const double Po = ColumnPressure(P0, Tout, gas.Zs);
    if (Pi - Po > 0.0) {
        return std::log(Pf / P0) * kGasConstant * gas.TL * Tout / (kGravity * (Tout - gas.TL));
    }
    if (Pi - Po < 0.0) {
        if (std::fabs(Tout - gas.TU) < kParallelProfiles) return gas.rHeight + kNeutralPlaneOutside;
        return gas.Zs +
            std::log(Pi / Po) * kGasConstant * gas.TU * Tout / (kGravity * (Tout - gas.TU));
    }
    return gas.Zs;
}

StripFlow INTEGRAM(const ZoneGas& gas, double Z1, double Z2, double B, double CD)
{
    StripFlow flow;
    const double P0 = gas.rPinitial;
    const double Pf = P0 + gas.dp;
    const double Tout = gas.Tini - kOutsideBelowAmbient;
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
        const double Po = ColumnPressure(P0, Tout, z);
        const PressureAtHeight inside = PZ(gas, z);
        const bool upper = inside.LAYER == 1;
        Tlayer = upper ? gas.TU : gas.TL;
        const double rhoLayer = upper ? rhoU : rhoL;
        const double delta = inside.P - Po;
        if (delta < 0.0) {
            flow.FIN = 1;
            flow.MIN += w[i] * CD * B * std::sqrt(2.0 * rhoOut * -delta);
        } else if (delta > 0.0) {
            flow.FOUT = 1;
            flow.MOUT += w[i] * -CD * B * std::sqrt(2.0 * rhoLayer * delta);
        }
    }
    flow.MIN *= h;
    flow.MOUT *= h;
    flow.HIN = SpecificHeat(Tout) * flow.MIN * Tout;
    flow.HOUT = SpecificHeat(Tlayer) * flow.MOUT * Tlayer;
    return flow;
}

} // namespace fyrel::engine
