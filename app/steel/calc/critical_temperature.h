#pragma once

#include "app/steel/calc/member_resistance.h"

#include <functional>
#include <optional>
#include <string>

// Critical temperature of the steel member: the lowest uniform steel temperature at which its
// design resistance in the fire situation no longer carries the design actions. Tension uses the
// closed formula of the degree of utilisation; the other analyses search upward from 20 °C in
// steps of 0.1 °C.

namespace fyrel::steel {

enum class CheckOutcome {
    Found,     // `temperature` is the critical temperature
    FailsAt20, // the member does not carry the actions at 20 °C: temperature -1
    Class4,    // the section is Class 4: temperature minus the temperature where that was found
    Refused,   // the input has no sound result (see `message`): temperature 0
};

struct CriticalTemperatureResult {
    CheckOutcome outcome = CheckOutcome::Refused;
    float temperature = 0; // °C, with the sign convention of the outcome
    // The class found by the last bending or combined resistance evaluation; none for tension and
    // compression.
    std::optional<int> steelClass;
    // Shown with the critical icon when not empty (Class 4, failure at 20 °C, refused input).
    std::string message;
};

// Receives the search's progress as a percentage (0 to 100).
using SearchProgress = std::function<void(int percent)>;

// theta_cr of the degree of utilisation mu0 (EN 1993-1-2 expression 4.22), °C.
float CriticalTemperatureFromUtilisation(float mu0);

CriticalTemperatureResult CriticalTemperatureTension(const MemberCheckInput& input);
CriticalTemperatureResult CriticalTemperatureCompression(const MemberCheckInput& input,
                                                         const SearchProgress& progress = {});
CriticalTemperatureResult CriticalTemperatureBending(const MemberCheckInput& input,
                                                     const SearchProgress& progress = {});
CriticalTemperatureResult CriticalTemperatureCombined(const MemberCheckInput& input,
                                                      const SearchProgress& progress = {});

// The analysis that `input.analysis` names.
CriticalTemperatureResult CriticalTemperature(const MemberCheckInput& input, const SearchProgress& progress = {});

} // namespace fyrel::steel
