#pragma once

#include <string>

namespace fyrel::host {

// The number after "Time" or "Temp" in a progress text: the single-precision value in its
// shortest form with at most 7 significant digits, "." as the decimal separator whatever the
// user's locale, no grouping, an exponent for very large or very small magnitudes ("61.75",
// "345.6", "0", "1e-05"). The main program reads it with the same fixed form, so a report keeps
// its decimals under every locale.
std::string ProgressNumber(float value);

} // namespace fyrel::host
