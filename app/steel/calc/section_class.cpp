#include "app/steel/calc/section_class.h"

#include "app/steel/calc/steel_constants.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fyrel::steel {

namespace {

constexpr double kFireEpsilonFactor = 0.85; // reduction of epsilon in the fire situation
constexpr double kGammaM0 = 1.05;           // partial factor in the stress ratios of the web

// Limits of the width-to-thickness ratio for Classes 1, 2 and 3, in multiples of epsilon.
using Limits = std::array<double, 3>;
constexpr Limits kOutstandFlange{9, 10, 14};
constexpr Limits kWebCompression{33, 38, 42};
constexpr Limits kWebBending{72, 83, 124};

// The first class whose limit (rounded to single) is at least the ratio; Class 4 beyond all.
int PartClass(float ratio, const std::array<float, 3>& limits)
{
    for (std::size_t k = 0; k < limits.size(); ++k) {
        if (limits[k] >= ratio) {
            return static_cast<int>(k) + 1;
        }
    }
    return kClass4;
}

std::array<float, 3> Scaled(const Limits& limits, float epsilon)
{
    return {Single(limits[0] * epsilon), Single(limits[1] * epsilon), Single(limits[2] * epsilon)};
}

float WebRatio(const SectionProperties& s)
{
    return Single(static_cast<double>(s.d) / s.tw);
}

int FlangeClass(const SectionProperties& s, float epsilon)
{
    return PartClass(Single(static_cast<double>(s.c) / s.tf), Scaled(kOutstandFlange, epsilon));
}

int ClassWithWebLimits(const SectionProperties& s, float fy, const Limits& web)
{
    const float epsilon = FireEpsilon(fy);
    return std::max(PartClass(WebRatio(s), Scaled(web, epsilon)), FlangeClass(s, epsilon));
}

} // namespace

float FireEpsilon(float fy)
{
    return Single(kFireEpsilonFactor * std::sqrt(kReferenceStrength / fy));
}

int SectionClassCompression(const SectionProperties& section, float fy)
{
    return ClassWithWebLimits(section, fy, kWebCompression);
}

int SectionClassBending(const SectionProperties& section, float fy)
{
    return ClassWithWebLimits(section, fy, kWebBending);
}

int SectionClassCombined(float n, const SectionProperties& s, float fy)
{
    const double epsilon = FireEpsilon(fy);
    // alpha: the compressed part of the web as a fraction of d; psi: the stress ratio of the web
    // at the elastic limit.
    const float alpha = Single((1 + kGammaM0 * n * 1000 / (static_cast<double>(s.d) * s.tw * fy)) / 2);
    const float psi = Single(2 * kGammaM0 * n * 10 / (static_cast<double>(s.A) * fy) - 1);
    std::array<float, 3> web{};
    if (alpha > 0.5F) {
        web[0] = Single(396 * epsilon / (13.0 * alpha - 1));
        web[1] = Single(456 * epsilon / (13.0 * alpha - 1));
    } else {
        web[0] = Single(36 * epsilon / alpha);
        web[1] = Single(41.5 * epsilon / alpha);
    }
    // The square root of -psi is taken only where psi <= -1.
    web[2] = psi > -1.0F ? Single(42 * epsilon / (0.67 + 0.33 * psi))
                         : Single(62 * epsilon * (1.0 - psi) * std::sqrt(-static_cast<double>(psi)));
    return std::max(PartClass(WebRatio(s), web), FlangeClass(s, static_cast<float>(epsilon)));
}

} // namespace fyrel::steel
