#pragma once

#include <span>
#include <string>

// Fire resistance time: when the steel temperature history first reaches the critical
// temperature.

namespace fyrel::steel {

// One row of the steel temperature history, in file order.
struct SteelCurvePoint {
    float time = 0;        // s
    float temperature = 0; // steel temperature, °C
};

struct FireResistanceResult {
    // s, never negative: the interpolated time, or the last time of the history when the steel
    // never got hotter than the critical temperature.
    float time = 0;
    bool lowerBound = false; // the critical temperature was not reached: `time` is a lower bound
    // The signed result kept for the report: `time`, or -`time` for a lower bound.
    float steelFireResistance = 0;
    std::string message; // the result window's message
};

// `criticalTemperature` in °C. Between the row that first exceeds it and the row before (time 0
// and 0 °C before the first row) the time is interpolated linearly.
FireResistanceResult FireResistanceTime(std::span<const SteelCurvePoint> history, float criticalTemperature);

} // namespace fyrel::steel
