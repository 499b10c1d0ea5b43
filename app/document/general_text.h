#pragma once

#include <QString>

// The general text form of a number: how the program shows a value that it holds as a number
// rather than as typed text (a wall length, a layer property, a factor read from the definition
// data file). It is the shortest decimal text that gives the value back, with at most 7
// significant digits for a single-precision value and 15 for a double-precision one, no fixed
// number of decimals, no digit grouping and a leading minus sign when negative. From 10^7 (single)
// or 10^15 (double) upwards and below 0.0001 it switches to an exponent form such as 1.5E+07.
// The digits come from the file layer's general text (platform/files/general_text.h), so that the
// calculations without Qt write the very same text.

namespace fyrel::document {

// With the user's decimal separator: what a control or the report shows.
QString FormatGeneral(float value);
QString FormatGeneral(double value);

// With "." as the decimal point, whatever the locale: what a file holds.
QString FormatGeneralFile(float value);
QString FormatGeneralFile(double value);

// The value rounded to the given number of decimals, halves to the even neighbour (0.125 to two
// decimals gives 0.12, 2.5 to none gives 2). The value is scaled in binary, so a decimal tie
// that the binary value does not hold exactly rounds by the value it does hold.
double RoundHalfEven(double value, int decimals = 0);

} // namespace fyrel::document
