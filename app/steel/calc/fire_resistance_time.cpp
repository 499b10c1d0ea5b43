#include "app/steel/calc/fire_resistance_time.h"

#include "app/steel/calc/steel_constants.h"
#include "platform/files/fixed_format.h"
#include "platform/files/general_text.h"

#include <algorithm>
#include <cmath>

namespace fyrel::steel {

namespace {

std::string TimeText(float seconds)
{
    return platform::GeneralText(std::trunc(seconds)) + " sec = "
           + platform::DecimalsText(seconds / kSecondsPerMinute, 1, platform::Ties::ToEven, false) + " min.";
}

} // namespace

FireResistanceResult FireResistanceTime(std::span<const SteelCurvePoint> history, float criticalTemperature)
{
    float t = 0;
    float theta = 0;
    float t0 = 0;
    float theta0 = 0;
    float hottest = 0;
    bool reached = false;
    for (const SteelCurvePoint& point : history) {
        t0 = t;
        theta0 = theta;
        t = point.time;
        theta = point.temperature;
        hottest = std::max(hottest, theta);
        if (theta > criticalTemperature) {
            reached = true;
            break;
        }
    }

    FireResistanceResult result;
    if (reached) {
        result.time = Single(t0
                             + (static_cast<double>(t) - t0) * (static_cast<double>(criticalTemperature) - theta0)
                                   / (static_cast<double>(theta) - theta0));
        result.steelFireResistance = result.time;
        result.message = "Fire Resistance: " + TimeText(result.time);
        return result;
    }
    result.time = t;
    result.lowerBound = true;
    result.steelFireResistance = -t;
    result.message = "Fire Resistance at least: " + TimeText(t) + "\r\n\r\nThe critical temperature: "
                     + platform::DecimalsText(criticalTemperature, 1, platform::Ties::ToEven)
                     + " is higher than the steel maximum temperature: " + platform::GeneralText(hottest) + ".";
    return result;
}

} // namespace fyrel::steel
