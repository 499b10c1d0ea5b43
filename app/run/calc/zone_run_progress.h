#pragma once

#include <QString>

#include "app/run/calc/zone_run_view.h"

namespace fyrel::run {

// The run graph's scale: one pixel across is 36 s (50 pixels are 30 minutes), one pixel up is
// 15 K (20 pixels are 300 °C).
inline constexpr double kGraphSecondsPerPixel = 36.0;
inline constexpr double kGraphKelvinPerPixel = 15.0;

// What a report of `time` (s) and `temperature` (K, the upper layer's) shows, with
// `endOfCalculation` the parameters page's end of calculation as typed (s, in the user's
// locale). The texts use the user's decimal separator.
RunProgress MakeRunProgress(float time, float temperature, const QString& endOfCalculation);

// A number as the ".00" format shows it: two decimals, the user's decimal separator, and no digit
// before it when the whole part is 0 (".50").
QString FormatPointTwo(double value);

} // namespace fyrel::run
