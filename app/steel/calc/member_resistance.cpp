#include "app/steel/calc/member_resistance.h"

#include "app/steel/calc/reduction_factors.h"
#include "app/steel/calc/section_class.h"
#include "app/steel/calc/steel_constants.h"

#include <algorithm>
#include <cmath>

namespace fyrel::steel {

namespace {

constexpr double kImperfectionFactor = 0.65; // buckling curve of the fire situation
constexpr float kMaximumMu = 0.8F;           // upper bound of mu_y and mu_z
constexpr float kMaximumK = 3.0F;            // upper bound of the interaction factors ky, kz
constexpr float kLambdaBarZLimit = 1.1F;     // slenderness bound inside mu_z

// Static systems by their index in the element page's list.
enum StaticSystemIndex {
    kLastSimpleSystem = 3, // simple beams and cantilevers: 0 to 3
    kEndSpanPointLoad = 4,
    kEndSpanDistributed = 5,
    kIntermediateSpanPointLoad = 6,
    kIntermediateSpanDistributed = 7,
};

struct Buckling {
    float lambda1; // Euler slenderness at fy
    float alpha;   // imperfection factor
};

Buckling BucklingFor(float fy)
{
    return {Single(static_cast<double>(kPiSingle) * std::sqrt(kElasticModulus / fy)),
            Single(kImperfectionFactor * std::sqrt(kReferenceStrength / fy))};
}

// Relative slenderness at theta: the stiffness falls faster than the strength.
float LambdaBar(float slenderness, const Buckling& curve, float ky, float kE)
{
    return Single(static_cast<double>(slenderness) / curve.lambda1 * std::sqrt(static_cast<double>(ky) / kE));
}

float Chi(float lambdaBar, const Buckling& curve)
{
    const double bar = lambdaBar;
    const float phi = Single(0.5 * (1 + curve.alpha * bar + bar * bar));
    const float chi = Single(1 / (phi + std::sqrt(static_cast<double>(phi) * phi - bar * bar)));
    return std::min(chi, 1.0F);
}

float ClassOneMoment(float support, float span, int system)
{
    if (system >= 0 && system <= kLastSimpleSystem) {
        return support;
    }
    const double s = support;
    const double m = span;
    switch (system) {
    case kEndSpanPointLoad: return Single(s / 2 + m);
    case kEndSpanDistributed: return Single(m / 2 + s / 4 + std::sqrt((2 * m + s) * (2 * m + s) - s * s) / 4);
    case kIntermediateSpanPointLoad:
    case kIntermediateSpanDistributed: return Single(s + m);
    default: return 0;
    }
}

} // namespace

const char* AnalysisName(Analysis analysis)
{
    switch (analysis) {
    case Analysis::Tension: return "Tension";
    case Analysis::Compression: return "Compression";
    case Analysis::Bending: return "Bending";
    case Analysis::BendingAndCompression: return "Bending and Axial Compression";
    }
    return "";
}

Resistance BucklingResistance(float theta, const SectionProperties& section, float slenderness, float fy,
                              float gammaMfi)
{
    if (theta > kHighestTemperature) {
        return {};
    }
    const int sectionClass = SectionClassCompression(section, fy);
    if (sectionClass == kClass4) {
        return {kClass4Resistance, sectionClass};
    }
    const float ky = ReductionYield(theta);
    const Buckling curve = BucklingFor(fy);
    const float chi = Chi(LambdaBar(slenderness, curve, ky, ReductionElastic(theta)), curve);
    return {Single(static_cast<double>(chi) * section.A * ky * fy / gammaMfi / kForceUnit), sectionClass};
}

Resistance BendingResistance(float theta, const MemberCheckInput& input, float fy)
{
    if (theta > kHighestTemperature) {
        return {};
    }
    const SectionProperties& s = input.section;
    const int sectionClass = SectionClassBending(s, fy);
    const double ky = ReductionYield(theta);
    const auto moment = [&](float modulus, double kappa) {
        return Single(ky * modulus * fy / input.gammaMfi / input.kappa1 / kappa / kMomentUnit);
    };
    switch (sectionClass) {
    case 1: return {ClassOneMoment(moment(s.Wply, input.kappa2), moment(s.Wply, 1), input.staticSystem), sectionClass};
    case 2: return {moment(s.Wply, input.kappa2), sectionClass};
    case 3: return {moment(s.Wely, input.kappa2), sectionClass};
    default: return {kClass4Resistance, sectionClass};
    }
}

Resistance InteractionRatio(float theta, const MemberCheckInput& input, float fy)
{
    if (theta > kHighestTemperature) {
        return {};
    }
    const SectionProperties& s = input.section;
    const double n = input.axialForce;
    const float ky = ReductionYield(theta);
    const float kE = ReductionElastic(theta);
    const Buckling curve = BucklingFor(fy);
    const float barY = LambdaBar(Single(static_cast<double>(input.bucklingLengthY) / s.iy), curve, ky, kE);
    const float barZ = LambdaBar(Single(static_cast<double>(input.bucklingLengthZ) / s.iz), curve, ky, kE);
    const float chiY = Chi(barY, curve);
    const float chiZ = Chi(barZ, curve);
    const float chiMin = std::min(chiY, chiZ);

    // An axis without moment needs no beta_M: its term vanishes whatever the factor, so an
    // undefined one stands as 0 there.
    const double betaY = EquivalentMomentFactor(input.diagramY).value_or(0.0F);
    const double betaZ = EquivalentMomentFactor(input.diagramZ).value_or(0.0F);
    const float muY = std::min(Single((1.2 * betaY - 3) * barY + 0.44 * betaY - 0.29), kMaximumMu);
    const double barZLimited = std::min(barZ, kLambdaBarZLimit);
    // +0.29 as EN 1993-1-2 expression (4.21c) has it for the minor axis.
    const float muZ = std::min(Single((2 * betaZ - 5) * barZLimited + 0.44 * betaZ + 0.29), kMaximumMu);

    const int sectionClass = SectionClassCombined(input.axialForce, s, fy);
    float wy = 0;
    float wz = 0;
    switch (sectionClass) {
    case 1:
    case 2:
        wy = s.Wply;
        wz = s.Wplz;
        break;
    case 3:
        wy = s.Wely;
        wz = s.Welz;
        break;
    default: return {kClass4Resistance, sectionClass};
    }

    const double strength = static_cast<double>(ky) * fy / input.gammaMfi; // N/mm2 at theta
    const double area = s.A;
    const float kY = std::min(Single(1 - muY * n * kForceUnit / (chiY * area * strength)), kMaximumK);
    const float kZ = std::min(Single(1 - muZ * n * kForceUnit / (chiZ * area * strength)), kMaximumK);
    return {Single(n * kForceUnit / (chiMin * area * strength)
                   + kY * static_cast<double>(input.momentY) * kMomentUnit / (wy * strength)
                   + kZ * static_cast<double>(input.momentZ) * kMomentUnit / (wz * strength)),
            sectionClass};
}

} // namespace fyrel::steel
