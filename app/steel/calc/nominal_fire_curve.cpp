#include "app/steel/calc/nominal_fire_curve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "app/steel/calc/steel_constants.h"

namespace fyrel::steel {

namespace {

// ASTM E119 points: minutes and degC, linear in between.
constexpr std::pair<double, double> kAstmE119[] = {
    {0, 20},     {5, 538},    {10, 704},   {15, 760},   {20, 795},   {25, 821},   {30, 843},   {35, 862},
    {40, 878},   {45, 892},   {50, 905},   {55, 916},   {60, 927},   {65, 937},   {70, 946},   {75, 955},
    {80, 963},   {85, 971},   {90, 978},   {95, 985},   {100, 991},  {105, 996},  {110, 1001}, {115, 1006},
    {120, 1010}, {130, 1017}, {140, 1024}, {150, 1031}, {160, 1038}, {170, 1045}, {180, 1052}, {190, 1059},
    {200, 1066}, {210, 1072}, {220, 1079}, {230, 1086}, {240, 1093},
};
// Past the table the curve rises 0.7 degC a minute up to minute 249, then stays at 1099.3 degC.
constexpr double kAstmRisePerMinute = 0.7;
constexpr double kAstmLastRisingMinute = 249.0;

double AstmE119(double minutes)
{
    const auto& last = kAstmE119[std::size(kAstmE119) - 1];
    if (minutes >= last.first) {
        return last.second + kAstmRisePerMinute * (std::min(minutes, kAstmLastRisingMinute) - last.first);
    }
    for (std::size_t i = 1; i < std::size(kAstmE119); ++i) {
        const auto& [a, ta] = kAstmE119[i - 1];
        const auto& [b, tb] = kAstmE119[i];
        if (a <= minutes && minutes < b)
            return ta + (tb - ta) * (minutes - a) / (b - a);
    }
    return kAstmE119[0].second;
}

} // namespace

double Log10(double x)
{
    return x == 0.0 ? 0.0 : std::log(x) / std::log(10.0);
}

double NominalFireTemperature(NominalCurve curve, double minutes)
{
    switch (curve) {
    case NominalCurve::Iso834: return 20.0 + 345.0 * Log10(8.0 * minutes + 1.0);
    case NominalCurve::Hydrocarbon:
        return 1080.0 * (1.0 - 0.325 * std::exp(-0.167 * minutes) - 0.675 * std::exp(-2.5 * minutes)) + 20.0;
    case NominalCurve::AstmE119: return AstmE119(minutes);
    }
    return 0.0;
}

std::vector<GasPoint> NominalFireCurve(NominalCurve curve, double endTime)
{
    std::vector<GasPoint> points;
    const int count = endTime > 0.0 ? static_cast<int>(std::ceil(endTime / kSecondsPerMinute)) : 0;
    for (int minute = 1; minute <= count; ++minute) {
        points.push_back({kSecondsPerMinute * minute, NominalFireTemperature(curve, minute)});
    }
    return points;
}

NominalCurveWrite WriteNominalCurve(const std::filesystem::path& path, NominalCurve curve, double endTime,
                                    double initialTemperature)
{
    NominalCurveWrite out;
    const std::vector<GasPoint> points = NominalFireCurve(curve, endTime);
    out.message = WriteGasTemperatureFile(path, initialTemperature, points);
    out.ok = out.message.empty();
    out.points = out.ok ? static_cast<int>(points.size()) : 0;
    return out;
}

} // namespace fyrel::steel
