#include "app/run/calc/zone_run_progress.h"

#include <cmath>

#include "app/document/locale_numbers.h"
#include "platform/files/fixed_format.h"
#include "platform/files/general_text.h"

namespace fyrel::run {

namespace {

// The program shows temperatures in °C as the kelvin value less 273, as the engine's files do.
constexpr double kKelvinOffset = 273.0;
constexpr double kSecondsPerMinute = 60.0;
constexpr int kFullProgress = 100;

// The progress bar's value: the share of the end of calculation reached, halves to the even
// percent. The bar holds 0 to 100 only; an end of calculation that is no positive number leaves
// the bar at 0 rather than dividing by it.
int Percent(double time, double end)
{
    if (!(end > 0.0) || !std::isfinite(end)) {
        return 0;
    }
    const double percent = platform::RoundHalfEven(time * kFullProgress / end);
    if (!(percent > 0.0)) {
        return 0;
    }
    return percent >= kFullProgress ? kFullProgress : static_cast<int>(percent);
}

int Pixels(double value)
{
    const double rounded = platform::RoundHalfEven(value);
    // Far outside any graph: a report beyond these bounds draws nothing visible either way.
    constexpr double kFarOutside = 1.0e6;
    return static_cast<int>(std::fmax(-kFarOutside, std::fmin(kFarOutside, rounded)));
}

} // namespace

QString FormatPointTwo(double value)
{
    constexpr int kDecimals = 2;
    const QString text = QString::fromStdString(
        platform::DecimalsText(value, kDecimals, platform::Ties::AwayFromZero, /*leadingZero=*/false));
    QString shown = text;
    shown.replace(QLatin1Char('.'), document::GetDecimalSeparator());
    return shown;
}

RunProgress MakeRunProgress(float time, float temperature, const QString& endOfCalculation)
{
    const double t = time;
    const double celsius = static_cast<double>(temperature) - kKelvinOffset;
    RunProgress progress;
    progress.percent = Percent(t, document::ParseNumber(endOfCalculation));
    progress.timeText = QStringLiteral("Time = ") + FormatPointTwo(t / kSecondsPerMinute);
    progress.temperatureText = QStringLiteral("Temp = ") + FormatPointTwo(celsius);
    progress.barX = Pixels(t / kGraphSecondsPerPixel);
    progress.barHeight = Pixels(celsius / kGraphKelvinPerPixel);
    return progress;
}

} // namespace fyrel::run
