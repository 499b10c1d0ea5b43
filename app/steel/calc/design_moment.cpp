#include "app/steel/calc/design_moment.h"

#include "app/steel/calc/steel_constants.h"

#include <array>

namespace fyrel::steel {

namespace {

// M = coefficient * load * span^power for each moment of a system.
struct StaticSystem {
    int spanPower;         // 1 for a concentrated load P, 2 for a distributed load p
    double plastic;        // the moment of a Class 1 section (the simple-beam value)
    bool continuous;       // a span of a continuous beam
    double support = 0;    // elastic support moment of the continuous beam
    double spanMoment = 0; // elastic span moment of the continuous beam
};

constexpr std::array<StaticSystem, 8> kSystems{{
    {1, 1.0 / 4, false},
    {2, 1.0 / 8, false},
    {1, 1.0, false},
    {2, 1.0 / 2, false},
    {1, 1.0 / 4, true, 3.0 / 16, 5.0 / 32},
    {2, 1.0 / 8, true, 1.0 / 8, 1.0 / 16},
    {1, 1.0 / 4, true, 1.0 / 8, 1.0 / 8},
    {2, 1.0 / 8, true, 1.0 / 12, 1.0 / 12},
}};

// kappa2 at the support of a statically indeterminate beam.
constexpr double kKappa2Support = 0.85;

} // namespace

DesignMoment ComputeDesignMoment(int system, float load, float span, int sectionClass)
{
    if (system < 1 || system > static_cast<int>(kSystems.size())) {
        return {};
    }
    const StaticSystem& s = kSystems[static_cast<std::size_t>(system - 1)];
    const double base = static_cast<double>(load) * (s.spanPower == 1 ? span : static_cast<double>(span) * span);
    DesignMoment result;
    result.systemChosen = true;
    result.plasticRedistribution = sectionClass == 1;
    if (sectionClass == 1 || !s.continuous) {
        // A Class 1 section on a continuous beam redistributes to the simple-beam moment; its
        // resistance combines the plastic support and span moments instead.
        result.moment = Single(s.plastic * base);
        result.kappa2 = s.continuous ? Single(kKappa2Support) : 1.0F;
        return result;
    }
    const float support = Single(s.support * base);
    const float spanMoment = Single(s.spanMoment * base);
    if (Single(kKappa2Support * support) > spanMoment) {
        result.moment = support;
        result.kappa2 = Single(kKappa2Support);
    } else {
        result.moment = spanMoment;
        result.kappa2 = 1.0F;
    }
    return result;
}

} // namespace fyrel::steel
