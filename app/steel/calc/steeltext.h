#pragma once

#include <string>

// Number texts of the steel results (messages, result window, report). Locale-free: "." is the
// decimal separator here; the caller that shows a text in the user's number format replaces it.
// All number-to-text conversion of the steel calculations goes through these two functions.

namespace fyrel::steel {

// General format of a single-precision value: up to seven significant digits, no trailing zeros
// ("1230", "20.5", "145.7107").
std::string GeneralText(float value);

// Fixed format with `decimals` digits after the point, halves rounded to even ("0.00" gives
// "20.50"). Without `leadingZero` a value below 1 has no zero before the point (".5").
std::string FixedText(double value, int decimals, bool leadingZero = true);

} // namespace fyrel::steel
