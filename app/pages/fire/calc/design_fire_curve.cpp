#include "app/pages/fire/calc/design_fire_curve.h"

#include <algorithm>
#include <cmath>

#include "app/pages/fire/calc/design_fire_load.h"
#include "app/pages/fire/calc/user_fire_table.h"
#include "platform/files/fixed_format.h"
#include "platform/files/general_text.h"

namespace fyrel::pages::fire {

namespace {

// Whole-second times of the design fire are 16-bit values where the solver input and the report
// take them; a fire beyond that is no usable design fire.
constexpr double kLongestWholeSeconds = 32767.0;

// Points of the growth phase beyond its start: the step t1/50 is added 50 times.
constexpr int kGrowthSteps = 50;

DesignFireKeys Undefined(DesignFireKeys keys, std::string message)
{
    keys.status = DesignFireStatus::Undefined;
    keys.message = std::move(message);
    return keys;
}

double PeakOf(const DesignFireKeys& keys, FireChartType type)
{
    return type == FireChartType::Rhr ? keys.peakRhr : keys.peakPyrolysis;
}

} // namespace

float GrowthTime(std::string_view growthRate)
{
    if (growthRate == "Slow")
        return 600.0F;
    if (growthRate == "Medium")
        return 300.0F;
    if (growthRate == "Fast")
        return 150.0F;
    if (growthRate == "Ultra Fast")
        return 75.0F;
    return 0.0F;
}

std::array<std::string, 4> DesignFireKeys::KeyTexts() const
{
    // With a steady state the peak pyrolysis rate is a single-precision value.
    return {platform::GeneralText(SteadyStart()), platform::GeneralText(SteadyEnd()), platform::GeneralText(FireEnd()),
            steadyState ? platform::GeneralText(static_cast<float>(peakPyrolysis))
                        : platform::GeneralText(peakPyrolysis)};
}

DesignFireKeys ComputeDesignFireKeys(const DesignFireInput& in)
{
    DesignFireKeys keys;
    keys.designFireLoad = DesignFireLoadDensity(in.fireLoad, in.deltaQ1, in.deltaQ2, in.deltaN, in.efficiency);
    const double area = in.fireArea;
    const double tAlpha = in.growthTime;
    const double qfd = keys.designFireLoad;
    keys.maxRhr = static_cast<float>(area * in.rhrDensity / 1000.0);
    if (keys.maxRhr == 0.0F)
        return keys;
    if (!(keys.maxRhr > 0.0F) || !(tAlpha > 0.0) || !(in.heatOfCombustion > 0.0F) || !(in.efficiency > 0.0F)
        || !(qfd > 0.0)) {
        return Undefined(keys,
                         "The design fire needs a fire area, a heat release density, a growth time, a design fire "
                         "load, a heat of combustion and a combustion efficiency greater than 0.");
    }
    const double qmax = keys.maxRhr;
    keys.t1 = static_cast<float>(std::sqrt(tAlpha * tAlpha * qmax));
    keys.d2 = static_cast<float>(0.7 * qfd * area / qmax - keys.t1 / 3.0);
    keys.d3 = static_cast<float>(0.6 * qfd * area / qmax);
    if (keys.d2 > 0.0F) {
        keys.steadyState = true;
        keys.peakRhr = keys.maxRhr;
        keys.peakPyrolysis = static_cast<float>(area * in.rhrDensity / in.efficiency / in.heatOfCombustion / 1000.0);
    } else {
        // The fire load runs out during the growth phase: the fire grows to t1, then decays at once.
        const double t1 = std::nearbyint(std::pow(2.1 * qfd * area * tAlpha * tAlpha, 1.0 / 3.0));
        if (t1 < 1.0 || t1 > kLongestWholeSeconds) {
            return Undefined(keys, "The design fire lasts less than 1 s or longer than 32767 s.");
        }
        const double d3 = std::nearbyint(0.6 * qfd * area * tAlpha * tAlpha / (t1 * t1));
        if (d3 > kLongestWholeSeconds)
            return Undefined(keys, "The decay of the design fire lasts longer than 32767 s.");
        keys.t1 = static_cast<float>(t1);
        keys.d2 = 0.0F;
        keys.d3 = static_cast<float>(d3);
        const double peak = (t1 / tAlpha) * (t1 / tAlpha);
        keys.peakRhr = static_cast<float>(peak);
        keys.peakPyrolysis = peak / in.efficiency / in.heatOfCombustion;
    }
    keys.status = DesignFireStatus::Computed;
    return keys;
}

double FireDataAxisMaximum(FireChartType type, float peak)
{
    const double p = peak;
    if (type == FireChartType::Rhr)
        return std::floor((p * 10.0 + 10.0) / 10.0);
    return std::floor(p * 10.0 + 1.0) / 10.0;
}

DesignFireChart ChartDesignFire(const DesignFireInput& in, FireChartType type)
{
    DesignFireChart out;
    out.keys = ComputeDesignFireKeys(in);
    const DesignFireKeys& keys = out.keys;
    if (keys.status != DesignFireStatus::Computed)
        return out;
    FireDataChart& chart = out.chart;
    chart.peak = static_cast<float>(PeakOf(keys, type));
    chart.legend = {platform::DecimalsText(chart.peak, 2), platform::DecimalsText(keys.SteadyStart() / 60.0, 1),
                    platform::DecimalsText(keys.SteadyEnd() / 60.0, 1),
                    platform::DecimalsText(keys.FireEnd() / 60.0, 1)};
    chart.reportPeak = chart.legend[0];
    chart.reportAt = chart.legend[1];

    const double tAlpha = in.growthTime;
    const double divisor = type == FireChartType::Rhr ? 1.0 : static_cast<double>(in.efficiency) * in.heatOfCombustion;
    const double step = keys.t1 / static_cast<double>(kGrowthSteps);
    double t = 0.0;
    for (int i = 0; i <= kGrowthSteps; ++i) {
        chart.points.push_back({t / 60.0, (t / tAlpha) * (t / tAlpha) / divisor});
        t += step;
    }
    chart.points.push_back({keys.SteadyEnd() / 60.0, chart.peak});
    chart.points.push_back({keys.FireEnd() / 60.0, 0.0});
    chart.valueAxisMaximum = FireDataAxisMaximum(type, chart.peak);
    return out;
}

FireDataChart ChartUserFire(const UserFireTable& table, int points, FireChartType type, char decimalSeparator)
{
    FireDataChart chart;
    double totalTime = 0.0;
    double peakTime = 0.0;
    const int column = type == FireChartType::Rhr ? 2 : 3;
    for (int row = 1; row <= points; ++row) {
        const double time = table.NumberOr0(row, 1, decimalSeparator);
        const double value = table.NumberOr0(row, column, decimalSeparator);
        totalTime = std::max(totalTime, time);
        if (value > chart.peak) {
            chart.peak = static_cast<float>(value);
            peakTime = time;
        }
        chart.points.push_back({time / 60.0, value});
    }
    chart.legend = {platform::DecimalsText(chart.peak, 2), "", "",
                    platform::GeneralText(static_cast<float>(totalTime / 60.0))};
    chart.reportPeak = chart.legend[0];
    chart.reportAt = platform::DecimalsText(peakTime / 60.0, 1);
    chart.valueAxisMaximum = FireDataAxisMaximum(type, chart.peak);
    return chart;
}

} // namespace fyrel::pages::fire
