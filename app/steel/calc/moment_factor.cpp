#include "app/steel/calc/moment_factor.h"

#include "app/steel/calc/steel_constants.h"

#include <algorithm>
#include <cmath>

namespace fyrel::steel {

namespace {

enum DiagramKind : std::int16_t {
    kEndMoments = 0,
    kLateralLoads = 1,
    kLateralLoadsAndEndMoments = 2,
};

constexpr std::int16_t kDistributedLoad = 0;
constexpr float kBetaDistributed = 1.3F;
constexpr float kBetaConcentrated = 1.4F;

// beta_M,psi of the end moments: psi is the smaller end moment over the larger, signed.
float BetaEndMoments(const MomentDiagram& g)
{
    const float psi = std::fabs(g.m2) >= std::fabs(g.m1) ? Single(static_cast<double>(g.m1) / g.m2)
                                                         : Single(static_cast<double>(g.m2) / g.m1);
    return Single(1.8 - 0.7 * psi);
}

float BetaLateralLoads(const MomentDiagram& g)
{
    return g.loadIndex == kDistributedLoad ? kBetaDistributed : kBetaConcentrated;
}

} // namespace

std::optional<float> EquivalentMomentFactor(const MomentDiagram& g)
{
    switch (g.diagramIndex) {
    case kEndMoments:
        if (g.m1 == 0 && g.m2 == 0) {
            return std::nullopt;
        }
        return BetaEndMoments(g);
    case kLateralLoads: return BetaLateralLoads(g);
    case kLateralLoadsAndEndMoments: {
        if (g.m1 == 0 && g.m2 == 0) {
            return std::nullopt;
        }
        const float middle = Single((static_cast<double>(g.m1) + g.m2) / 2 - g.m);
        const float largest = std::max({0.0F, g.m1, middle, g.m2});
        const float smallest = std::min({0.0F, g.m1, middle, g.m2});
        const double range = static_cast<double>(largest) - smallest;
        const double betaPsi = BetaEndMoments(g);
        return Single(betaPsi + g.m / range * (BetaLateralLoads(g) - betaPsi));
    }
    default: return 0.0F;
    }
}

std::string DiagramFault(int axis, float moment, const MomentDiagram& diagram)
{
    if (moment == 0 || EquivalentMomentFactor(diagram))
        return {};
    return std::string("the bending-moment diagram about the axis ") + (axis == 1 ? "y - y" : "z - z")
           + " needs an end moment that is not 0";
}

} // namespace fyrel::steel
