#pragma once

#include <cmath>

namespace fyrel::engine {

// Below this pressure difference (Pa) the flow through a door or window follows a smooth
// polynomial instead of the square root of the difference.
inline constexpr double kOrificeRootFrom = 0.2;

// The square root of a pressure difference |delta| (Pa), as the orifice law of a door or window
// takes it. The pure root has an infinite slope at zero difference, which an implicit integrator
// cannot follow when the pressures inside and outside are nearly equal: a room at rest, or a fire
// just starting. Below kOrificeRootFrom it is replaced by the odd quintic in x = |delta| /
// kOrificeRootFrom that meets the root there with the same value, slope and curvature. An odd
// polynomial continues through zero as the same polynomial of the signed difference, so the signed
// flow has derivatives of every order at zero, and its slope is positive all the way (45 - 54 x^2 +
// 25 x^4 has no real root). Above kOrificeRootFrom the law is the root itself.
inline double OrificeRoot(double absDelta)
{
    if (absDelta >= kOrificeRootFrom)
        return std::sqrt(absDelta);
    const double x = absDelta / kOrificeRootFrom;
    const double x2 = x * x;
    return std::sqrt(kOrificeRootFrom) * x * (45.0 + x2 * (-18.0 + 5.0 * x2)) / 32.0;
}

} // namespace fyrel::engine
