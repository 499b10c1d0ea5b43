#include "app/steel/calc/critical_temperature.h"

#include "app/steel/calc/steel_constants.h"
#include "app/steel/calc/yield_strength.h"
#include "platform/files/general_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace fyrel::steel {

namespace {

constexpr float kStartTemperature = 20.0F;     // °C, the cold state the search starts from
constexpr double kSearchStep = 0.1;            // °C
constexpr float kCeilingTemperature = 1200.0F; // °C, the top of the reduction factors
constexpr float kFailsAt20 = -1.0F;

constexpr const char* kLineBreak = "\r\n";
constexpr const char* kSelectAnother = "Select another profile, take another yield strength or decrease the load.";

// A reason that reads after a field's name, as a sentence of its own.
std::string Sentence(std::string reason)
{
    if (!reason.empty()) {
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
        reason += '.';
    }
    return reason;
}

CriticalTemperatureResult Refused(std::string message)
{
    CriticalTemperatureResult result;
    result.message = std::move(message);
    return result;
}

float StrengthOf(const MemberCheckInput& input)
{
    return YieldStrength(input.grade, GoverningThickness(input.section)).fy;
}

// Why the input of an analysis has no sound result; empty when it has one.
std::string InputFault(const MemberCheckInput& input, Analysis analysis)
{
    if (!IsUsableSection(input.section)) {
        return "The cross-section has no section properties: choose a profile from the catalogue.";
    }
    if (!(StrengthOf(input) > 0)) {
        return "The steel grade \"" + input.grade + "\" is not known: choose a grade from the list.";
    }
    switch (analysis) {
    case Analysis::Tension: return input.axialForce < 0 ? "The design tensile force must not be negative." : "";
    case Analysis::Compression: return input.axialForce == 0 ? "The design axial load must not be 0 kN." : "";
    case Analysis::Bending: return input.bendingMoment == 0 ? "The design bending moment must not be 0 kNm." : "";
    case Analysis::BendingAndCompression:
        if (std::string fault = DiagramFault(1, input.momentY, input.diagramY); !fault.empty())
            return Sentence(std::move(fault));
        return Sentence(DiagramFault(2, input.momentZ, input.diagramZ));
    }
    return "The analysis type is not known.";
}

std::string FailureMessage(const std::string& text, float resistance, const char* unit)
{
    return text + platform::GeneralText(resistance) + unit + kLineBreak + kSelectAnother;
}

// The search from 20 °C upward by 0.1 °C, rounded to single precision after every step. The
// member fails where `fails` holds for the evaluated value; above 1199.99 °C the search stops.
CriticalTemperatureResult Search(const std::function<Resistance(float)>& evaluate,
                                 const std::function<bool(float)>& fails,
                                 const std::function<std::string(float)>& failureAt20, bool reportsClass,
                                 const SearchProgress& progress)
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
        result.message = "Profile is Class 4 at " + platform::GeneralText(std::trunc(theta)) + " \u00B0C";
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
    return [action](float resistance) { return Single(static_cast<double>(resistance) / action) < 1.0F; };
}

} // namespace

float CriticalTemperatureFromUtilisation(float mu0)
{
    return Single(39.19 * std::log(1 / (0.9674 * std::pow(static_cast<double>(mu0), 3.833)) - 1) + 482);
}

CriticalTemperatureResult CriticalTemperatureTension(const MemberCheckInput& input)
{
    if (std::string fault = InputFault(input, Analysis::Tension); !fault.empty()) {
        return Refused(std::move(fault));
    }
    const float fy = StrengthOf(input);
    const double n = input.axialForce;
    CriticalTemperatureResult result;
    const double area = input.section.A;
    // The design resistance at 20 °C carries the partial factor, as the degree of utilisation
    // does: a member is cold-failing exactly where mu0 exceeds 1.
    const float n20 = Single(fy * area / kForceUnit / input.gammaMfi);
    const float mu0 = Single(n * kForceUnit * input.gammaMfi / (fy * area));
    if (n20 >= n) {
        result.outcome = CheckOutcome::Found;
        result.temperature =
            mu0 == 0 ? kCeilingTemperature : std::min(CriticalTemperatureFromUtilisation(mu0), kCeilingTemperature);
        return result;
    }
    result.outcome = CheckOutcome::FailsAt20;
    result.temperature = kFailsAt20;
    result.message = "The axial load: " + platform::GeneralText(input.axialForce)
                     + "kN is higher than the critical load at 20\u00B0C: " + platform::GeneralText(n20) + " kN."
                     + kLineBreak + kSelectAnother;
    return result;
}

CriticalTemperatureResult CriticalTemperatureCompression(const MemberCheckInput& input, const SearchProgress& progress)
{
    if (std::string fault = InputFault(input, Analysis::Compression); !fault.empty()) {
        return Refused(std::move(fault));
    }
    const float fy = StrengthOf(input);
    const SectionProperties& s = input.section;
    const float slenderness = std::max(Single(static_cast<double>(input.bucklingLengthY) / s.iy),
                                       Single(static_cast<double>(input.bucklingLengthZ) / s.iz));
    return Search([&](float theta) { return BucklingResistance(theta, s, slenderness, fy, input.gammaMfi); },
                  BelowAction(input.axialForce),
                  [](float r20) {
                      return FailureMessage("The axial load is higher than the critical load at 20\u00B0C: ", r20,
                                            " kN.");
                  },
                  false, progress);
}

CriticalTemperatureResult CriticalTemperatureBending(const MemberCheckInput& input, const SearchProgress& progress)
{
    if (std::string fault = InputFault(input, Analysis::Bending); !fault.empty()) {
        return Refused(std::move(fault));
    }
    const float fy = StrengthOf(input);
    return Search([&](float theta) { return BendingResistance(theta, input, fy); }, BelowAction(input.bendingMoment),
                  [](float r20) {
                      return FailureMessage("The bending moment is higher than the critical load at 20\u00B0C: ", r20,
                                            " kNm.");
                  },
                  true, progress);
}

CriticalTemperatureResult CriticalTemperatureCombined(const MemberCheckInput& input, const SearchProgress& progress)
{
    if (std::string fault = InputFault(input, Analysis::BendingAndCompression); !fault.empty()) {
        return Refused(std::move(fault));
    }
    const float fy = StrengthOf(input);
    return Search([&](float theta) { return InteractionRatio(theta, input, fy); },
                  [](float ratio) { return ratio > 1.0F; },
                  [](float ratio20) {
                      return "The design buckling loads are higher than the critical load at "
                             "20\u00B0C by:"
                             + platform::GeneralText(ratio20) + " times." + kLineBreak + kSelectAnother;
                  },
                  true, progress);
}

CriticalTemperatureResult CriticalTemperature(const MemberCheckInput& input, const SearchProgress& progress)
{
    switch (input.analysis) {
    case Analysis::Tension: return CriticalTemperatureTension(input);
    case Analysis::Compression: return CriticalTemperatureCompression(input, progress);
    case Analysis::Bending: return CriticalTemperatureBending(input, progress);
    case Analysis::BendingAndCompression: return CriticalTemperatureCombined(input, progress);
    }
    return Refused("The analysis type is not known.");
}

} // namespace fyrel::steel
