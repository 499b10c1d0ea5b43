#pragma once

// The compartment of the vent and radiation tests: 3 m high, ambient air at 293 K and 101325 Pa.

#include <cmath>

#include "engine/gas_properties.h"
#include "engine/model_input.h"
#include "engine/zone_gas.h"

namespace fyrel::engine::test {

inline constexpr double kTini = 293.0;
inline constexpr double kP0 = 101325.0;
inline constexpr double kHeight = 3.0;
// The still outside air: at the ambient temperature.
inline constexpr double kTout = kTini;

inline ZoneGas Gas(double dp, double TU, double TL, double Zs)
{
    return {kTini, kP0, kHeight, dp, TU, TL, Zs};
}

// Two-zone gases with the interface at 1.5 m: the neutral plane about 0.15 m above it, in the
// upper layer; and well below it, in the lower layer.
inline ZoneGas UpperPlaneGas()
{
    return Gas(-1.0, 600.0, 293.0, 1.5);
}
inline ZoneGas LowerPlaneGas()
{
    return Gas(-2.0, 700.0, 400.0, 1.5);
}

// An under-pressured compartment whose lower-layer profile meets the outside one exactly at the
// interface Zs: found by stepping TL one representable value at a time. TL stays 0 when no value
// does it.
inline ZoneGas PlaneAtInterface(double dp, double Zs)
{
    const double a = Zs * kGravity / kGasConstant;
    const double Pf = kP0 + dp;
    const double Po = kP0 * std::exp(-a / kTout);
    double TL = a / std::log(Pf / Po); // where Pf exp(-a/TL) = Po
    for (int i = 0; i < 100000; ++i) {
        const double Pi = Pf * std::exp(-a / TL);
        if (Pi == Po)
            return Gas(dp, 800.0, TL, Zs);
        TL = std::nextafter(TL, Pi < Po ? 1e9 : 0.0);
    }
    return Gas(dp, 800.0, 0.0, Zs);
}

// A vertical opening with a contraction coefficient of 0.7.
inline Opening MakeOpening(double sill, double soffit, double width, int iadia = 0)
{
    Opening opening;
    opening.rsill = sill;
    opening.rsoffit = soffit;
    opening.rwidth = width;
    opening.rcvent = 0.7;
    opening.iadia = iadia;
    return opening;
}

// Pressure at height z in an isothermal column at T that has Pbase at z = 0, worked out
// independently of the engine's helpers.
inline double Column(double Pbase, double T, double z)
{
    return Pbase * std::exp(-kGravity * z / (kGasConstant * T));
}

// Integral of f over [a, b] by composite Simpson with n (even) intervals.
template <class F>
double Simpson(F f, double a, double b, int n = 20000)
{
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i)
        sum += f(a + i * h) * (i % 2 == 1 ? 4.0 : 2.0);
    return sum * h / 3.0;
}

} // namespace fyrel::engine::test
