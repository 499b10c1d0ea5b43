#include "engine/hydrostatics.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/gasproperties.h"
#include "engine/gauss.h"
#include "engine/orificeflow.h"

namespace fyrel::engine {

namespace {

// Below the floor, so that an over-pressured compartment has every opening above its neutral
// plane; the same distance above the ceiling when the upper layer has no pressure gradient of
// its own against the outside.
constexpr double kNeutralPlaneOutside = 10.0; // m
// A pressure difference smaller than this (Pa) flows, but shows no direction to the checks of the
// openings' cases: a layer cooled a few millikelvin below the ambient by expansion may push
// against its case by that little.
constexpr double kLeastDirection = 0.001;
// Relative rounding of an absolute pressure after the exponentials of the gas columns.
constexpr double kPressureRounding = 1e-14;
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

bool WithinPressureRounding(double delta, double P)
{
    return std::fabs(delta) <= kPressureRounding * P;
}

double ZP(const ZoneGas& gas)
{
    const double P0 = gas.rPinitial;
    const double Pf = P0 + gas.dp;
    const double Tout = gas.Tini;
    if (Pf == P0) return 0.0;
    if (Pf > P0) return -kNeutralPlaneOutside;
    const double Pi = ColumnPressure(Pf, gas.TL, gas.Zs);
    const double Po = ColumnPressure(P0, Tout, gas.Zs);
    if (Pi - Po > 0.0) {
        return std::log(Pf / P0) * kGasConstant * gas.TL * Tout / (kGravity * (Tout - gas.TL));
    }
    if (Pi - Po < 0.0) {
        // An upper layer no warmer than the outside never meets it above the interface; one a
        // little warmer meets it far above, which the formula gives without a jump.
        if (gas.TU <= Tout) return gas.rHeight + kNeutralPlaneOutside;
        return gas.Zs +
            std::log(Pi / Po) * kGasConstant * gas.TU * Tout / (kGravity * (Tout - gas.TU));
    }
    return gas.Zs;
}

double OneZoneNeutralPlane(const ZoneGas& gas)
{
    const double P0 = gas.rPinitial;
    const double Pf = P0 + gas.dp;
    const double Tout = gas.Tini;
    const double Tg = gas.TU;
    if (Pf == P0) return 0.0;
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
        const double Po = ColumnPressure(P0, Tout, z);
        const PressureAtHeight inside = PZ(gas, z);
        const bool upper = inside.LAYER == 1;
        Tlayer = upper ? gas.TU : gas.TL;
        const double rhoLayer = upper ? rhoU : rhoL;
        const double delta = inside.P - Po;
        if (WithinPressureRounding(delta, P0)) continue;
        const bool shows = std::fabs(delta) >= kLeastDirection;
        if (delta < 0.0) {
            if (shows) flow.FIN = 1;
            flow.MIN += w[i] * CD * B * std::sqrt(2.0 * rhoOut) * OrificeRoot(-delta);
        } else {
            if (shows) flow.FOUT = 1;
            flow.MOUT += w[i] * -CD * B * std::sqrt(2.0 * rhoLayer) * OrificeRoot(delta);
        }
    }
    flow.MIN *= h;
    flow.MOUT *= h;
    flow.HIN = SpecificHeat(Tout) * flow.MIN * Tout;
    flow.HOUT = SpecificHeat(Tlayer) * flow.MOUT * Tlayer;
    return flow;
}

} // namespace fyrel::engine
