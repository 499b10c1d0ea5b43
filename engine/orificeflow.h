#pragma once

#include <cmath>

namespace fyrel::engine {

// Below this pressure difference (Pa) the flow through a door or window is taken as linear in the
// difference rather than as its square root.
inline constexpr double kOrificeLinearBelow = 0.2;

// The square root of a pressure difference |delta| (Pa), as the orifice law of a door or window
// takes it. The pure root has an infinite slope at zero difference, which an implicit integrator
// cannot follow when the pressures inside and outside are nearly equal: a room at rest, or a fire
// just starting. Below kOrificeLinearBelow it is replaced by the cubic that starts at 0 with a
// finite slope and meets the root with the same value and slope, so the law is exact above it.
inline double OrificeRoot(double absDelta)
{
    if (absDelta >= kOrificeLinearBelow) return std::sqrt(absDelta);
    const double x = absDelta / kOrificeLinearBelow;
    return std::sqrt(kOrificeLinearBelow) * x * (3.0 - x) / 2.0;
}

} // namespace fyrel::engine
