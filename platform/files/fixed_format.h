#pragma once

// The fixed-width number fields of the engine's files, locale-free.
//
//   Iw    an integer right-aligned in w columns;
//   Fw.d  a fixed-point number with d decimals: always the decimal point (12345 in F10.0 is
//         "    12345."), a "0" before the point below 1, a "-" for a negative value that does
//         not round to zero;
//   Ew.d  "0.", d significant digits, "E", the exponent's sign and two digits ("0.123E+04");
//         zero is "0.000E+00".
//
// Values are rounded half away from zero. A value whose text needs more than w columns (or an
// exponent beyond two digits) fills the field with w asterisks. Not-a-number is written "NaN",
// an infinity "Infinity" or "-Infinity" (or "Inf", "-Inf" where the long form does not fit).

#include <cstdint>
#include <string>

namespace fyrel::platform {

std::string FormatInteger(std::int64_t value, int width);
std::string FormatFixed(double value, int width, int decimals);
std::string FormatExponent(double value, int width, int digits);

// How an exact tie between the two nearest texts rounds.
enum class Ties {
    AwayFromZero, // as the program's number formats ("0.00") and the fields above round
    ToEven,       // as RoundHalfEven rounds: the value scaled in binary, a half to the even digit
};

// The "0.00" family of number texts, unpadded: exactly `decimals` decimals (none: no point), a "0"
// before the point below 1 unless `leadingZero` is false (".5", the ".0" format), a "-" for a
// negative value unless it rounds to zero ("0.00", never "-0.00"). Non-finite values read "NaN",
// "Infinity" and "-Infinity". A file holds the text as it stands; the program shows it with the
// user's decimal separator in place of the ".".
std::string DecimalsText(double value, int decimals, Ties ties = Ties::AwayFromZero, bool leadingZero = true);

} // namespace fyrel::platform
