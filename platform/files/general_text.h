#pragma once

// The general text form of a number, with "." as the decimal point whatever the locale: the
// shortest decimal text that gives the value back, with at most 7 significant digits for a
// single-precision value and 15 for a double-precision one, no fixed number of decimals, no digit
// grouping and a leading minus sign when negative. From 10^7 (single) or 10^15 (double) upwards
// and below 0.0001 it switches to an exponent form such as 1.5E+07. Zero is "0" (also -0), the
// non-finite values "NaN", "Infinity" and "-Infinity".
//
// This is the form in which files hold a value that the program keeps as a number; the main
// program shows the same text with the user's decimal separator in place of the ".".

#include <string>

namespace fyrel::platform {

std::string GeneralText(float value);
std::string GeneralText(double value);

// The value rounded to the given number of decimals, halves to the even neighbour (0.125 to two
// decimals gives 0.12, 2.5 to none gives 2). The value is scaled in binary, so a decimal tie
// that the binary value does not hold exactly rounds by the value it does hold.
double RoundHalfEven(double value, int decimals = 0);

} // namespace fyrel::platform
