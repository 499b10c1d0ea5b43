#pragma once

#include <string>
#include <string_view>

namespace fyrel {

// The number after "Time" or "Temp" in a progress text. The value is written in the user's
// locale (at most 7 significant digits, the locale's decimal separator, no grouping), read back
// by a reader that knows only "." and stops at the first character it cannot use, and written
// again in the user's locale with at most 15 significant digits. With "." as the separator the
// value passes unchanged; with any other separator only its integral part survives ("Time61"
// for 61.75 s under ","), which is what the main program, reading with the same locale, expects.
std::string ProgressNumber(float value, std::string_view decimalSeparator);

// Reads the number at the start of `text`: optional sign, digits, "." as the only decimal
// separator and an optional exponent; stops at the first character that cannot continue it.
// A text that does not begin with a number reads as 0.
double ReadLeadingNumber(std::string_view text);

// The decimal separator of the user's numeric locale (LC_ALL, LC_NUMERIC, LANG), looked up
// without changing the process locale, so the engine keeps writing its files with ".".
// "." when the locale cannot be had.
std::string UserDecimalSeparator();

}  // namespace fyrel
