#include "app/steel/calc/criticaltemperature.h"

#include "app/steel/calc/singleprecision.h"
#include "app/steel/calc/steeltext.h"
#include "app/steel/calc/yieldstrength.h"

#include <algorithm>
#include <cmath>

namespace fyrel::steel {

namespace {

constexpr float kStartTemperature = 20.0F;    // °C, the cold state the search starts from
constexpr double kSearchStep = 0.1;           // °C
constexpr float kCeilingTemperature = 1200.0F; // °C, the top of the reduction factors
constexpr float kFailsAt20 = -1.0F;
constexpr double kForceUnit = 10.0; // N in kN from A in cm2 and fy in N/mm2

constexpr const char* kLineBreak = "\r\n";
constexpr const char* kSelectAnother =
    "Select another profile, take another yield strength or decrease the load.";

CriticalTemperatureResult Refused(std::string message)
{
    CriticalTemperatureResult result;
    result.message = std::move(message);
    return result;
}

// The section and the grade every analysis needs; fy is 0 when refused.
float CheckedStrength(const MemberCheckInput& input, CriticalTemperatureResult& refusal)
{
    if (!IsUsableSection(input.section)) {
        refusal = Refused("The cross-section has no section properties: choose a profile from "
                          "the catalogue.");
        return 0;
    }
    const float fy = YieldStrength(input.grade, GoverningThickness(input.section)).fy;
    if (fy <= 0) {
        refusal = Refused("The steel grade \"" + input.grade + "\" is not known: choose a grade "
                          "from the list.");
    }
    return fy;
}

std::string FailureMessage(const std::string& text, float resistance, const char* unit)
{
    return text + GeneralText(resistance) + unit + kLineBreak + kSelectAnother;
}

// The search from 20 °C upward by 0.1 °C, rounded to single precision after every step. The
// member fails where `fails` holds for the evaluated value; above 1199.99 °C the search stops.
CriticalTemperatureResult Search(const std::function<Resistance(float)>& evaluate,
                                 const std::function<bool(float)>& fails,
                                 const std::function<std::string(float)>& failureAt20,
                                 bool reportsClass, const SearchProgress& progress)
{
    CriticalTemperatureResult result;
    const auto evaluateAt = [&](float theta) {
        const Resistance r = evaluate(theta);
        if (reportsClass && r.sectionClass != 0) {
            result.steelClass = r.sectionClass;
        }
        return r.value;
    };
    const auto class4 = [&](float theta) {
        result.outcome = CheckOutcome::Class4;
        result.temperature = -theta;
        result.message = "Profile is Class 4 at " + GeneralText(std::trunc(theta)) + " \u00B0C";
        return result;
    };

    float theta = kStartTemperature;
    float value = evaluateAt(theta);
    if (value == kClass4Resistance) {
        return class4(theta);
    }
    if (fails(value)) {
        result.outcome = CheckOutcome::FailsAt20;
        result.temperature = kFailsAt20;
        result.message = failureAt20(value);
        return result;
    }
    do {
        if (progress) {
            progress(static_cast<int>(std::nearbyint(theta * 100.0 / kCeilingTemperature)));
        }
        theta = Single(theta + kSearchStep);
        value = evaluateAt(theta);
        if (value == kClass4Resistance) {
            return class4(theta);
        }
    } while (!fails(value) && !(theta > kHighestTemperature));
    result.outcome = CheckOutcome::Found;
    result.temperature = theta;
    return result;
}

// A resistance fails when it no longer reaches the action: R/E, rounded, below 1.
std::function<bool(float)> BelowAction(float action)
{
    return [action](float resistance) {
        return Single(static_cast<double>(resistance) / action) < 1.0F;
    };
}

} // namespace

float CriticalTemperatureFromUtilisation(float mu0)
{
    return Single(39.19 * std::log(1 / (0.9674 * std::pow(static_cast<double>(mu0), 3.833)) - 1) +
                  482);
}

CriticalTemperatureResult CriticalTemperatureTension(const MemberCheckInput& input)
{
    CriticalTemperatureResult result;
    const float fy = CheckedStrength(input, result);
    if (fy <= 0) {
        return result;
    }
    const double n = input.axialForce;
    if (n < 0) {
        return Refused("The design tensile force must not be negative.");
    }
    const double area = input.section.A;
    // The design resistance at 20 °C carries the partial factor, as the degree of utilisation
    // does: a member is cold-failing exactly where mu0 exceeds 1.
    const float n20 = Single(fy * area / kForceUnit / input.gammaMfi);
    const float mu0 = Single(n * kForceUnit * input.gammaMfi / (fy * area));
    if (n20 >= n) {
        result.outcome = CheckOutcome::Found;
        result.temperature =
            mu0 == 0 ? kCeilingTemperature
                     : std::min(CriticalTemperatureFromUtilisation(mu0), kCeilingTemperature);
        return result;
    }
    result.outcome = CheckOutcome::FailsAt20;
    result.temperature = kFailsAt20;
    result.message = "The axial load: " + GeneralText(input.axialForce) +
                     "kN is higher than the critical load at 20\u00B0C: " + GeneralText(n20) +
                     " kN." + kLineBreak + kSelectAnother;
    return result;
}

CriticalTemperatureResult CriticalTemperatureCompression(const MemberCheckInput& input,
                                                         const SearchProgress& progress)
{
    CriticalTemperatureResult refusal;
    const float fy = CheckedStrength(input, refusal);
    if (fy <= 0) {
        return refusal;
    }
    if (input.axialForce == 0) {
        return Refused("The design axial load must not be 0 kN.");
    }
    const SectionProperties& s = input.section;
    const float slenderness =
        std::max(Single(static_cast<double>(input.bucklingLengthY) / s.iy),
                 Single(static_cast<double>(input.bucklingLengthZ) / s.iz));
    return Search(
        [&](float theta) { return BucklingResistance(theta, s, slenderness, fy, input.gammaMfi); },
        BelowAction(input.axialForce),
        [](float r20) {
            return FailureMessage("The axial load is higher than the critical load at 20\u00B0C: ",
                                  r20, " kN.");
        },
        false, progress);
}

CriticalTemperatureResult CriticalTemperatureBending(const MemberCheckInput& input,
                                                     const SearchProgress& progress)
{
    CriticalTemperatureResult refusal;
    const float fy = CheckedStrength(input, refusal);
    if (fy <= 0) {
        return refusal;
    }
    if (input.bendingMoment == 0) {
        return Refused("The design bending moment must not be 0 kNm.");
    }
    return Search([&](float theta) { return BendingResistance(theta, input, fy); },
                  BelowAction(input.bendingMoment),
                  [](float r20) {
                      return FailureMessage(
                          "The bending moment is higher than the critical load at 20\u00B0C: ",
                          r20, " kNm.");
                  },
                  true, progress);
}

CriticalTemperatureResult CriticalTemperatureCombined(const MemberCheckInput& input,
                                                      const SearchProgress& progress)
{
    CriticalTemperatureResult refusal;
    const float fy = CheckedStrength(input, refusal);
    if (fy <= 0) {
        return refusal;
    }
    const struct {
        float moment;
        const MomentDiagram& diagram;
        const char* axis;
    } axes[] = {{input.momentY, input.diagramY, "y - y"}, {input.momentZ, input.diagramZ, "z - z"}};
    for (const auto& axis : axes) {
        if (axis.moment != 0 && !EquivalentMomentFactor(axis.diagram)) {
            return Refused(std::string("The bending-moment diagram about the axis ") + axis.axis +
                           " needs an end moment that is not 0.");
        }
    }
    return Search([&](float theta) { return InteractionRatio(theta, input, fy); },
                  [](float ratio) { return ratio > 1.0F; },
                  [](float ratio20) {
                      return "The design buckling loads are higher than the critical load at "
                             "20\u00B0C by:" +
                             GeneralText(ratio20) + " times." + kLineBreak + kSelectAnother;
                  },
                  true, progress);
}

CriticalTemperatureResult CriticalTemperature(const MemberCheckInput& input,
                                              const SearchProgress& progress)
{
    switch (input.analysis) {
    case Analysis::Tension:
        return CriticalTemperatureTension(input);
    case Analysis::Compression:
        return CriticalTemperatureCompression(input, progress);
    case Analysis::Bending:
        return CriticalTemperatureBending(input, progress);
    case Analysis::BendingAndCompression:
        return CriticalTemperatureCombined(input, progress);
    }
    return Refused("The analysis type is not known.");
}

} // namespace fyrel::steel
