#pragma once

#include <QString>

#include <optional>

// The bridge between the two forms of a number. The user types and sees numbers in the regional
// format, with the locale's decimal separator; files and the settings store hold them with "."
// whatever the locale. None of these functions remembers anything or shows a message; the locale
// is read anew at every call.

namespace fyrel::document {

// The decimal separator of the user's locale (one character in every locale the program meets).
QString GetDecimalSeparator();

// The file form of a displayed number: the first occurrence of the decimal separator becomes "."
// (later ones stay as they are). A positive width right-aligns the result in that many characters
// with blanks on the left; a longer result comes back whole, never cut. Width 0 adds nothing.
QString FormatFileNumber(const QString& text, int width = 0);

// How a typed or stored number is read: the text through FormatFileNumber, then its leading
// number with "." as the decimal point. Blanks, tabs and line feeds are dropped wherever
// they stand; an optional sign, digits with at most one ".", an optional exponent (E or D, either
// case, with an optional sign); reading stops at the first character that cannot continue the
// number, and a text that does not start with one reads 0. The value is rounded to single
// precision; a number beyond its range reads as an infinity (callers that must refuse it test
// std::isfinite). The reading is lenient for the files that hold "." whatever the locale; a typed
// text is a number only when IsValidNumber says so, and then reads as TypedNumber reads it.
float ParseNumber(const QString& text);

// A number held as a number reads through its displayed text, as a typed one does.
float ParseNumber(double value);

// The leading number of a text in file form, with "." as the decimal point whatever the locale,
// read as ParseNumber reads but kept in double precision: how a line of a project file becomes a
// number.
double ReadFileNumber(const QString& text);

// The one grammar of a typed number (platform::ReadTypedNumber) with the locale's decimal
// separator: an optional leading sign, digits with at most one separator, an optional exponent
// ("1E3", "2,5e-3" under a "," locale). A trailing sign ("5-"), blanks, letters after the number,
// a "." under a "," locale are no number. The value in double precision (an infinity beyond its
// range); nullopt when the text is no number. For a text it accepts, ParseNumber gives the same
// value in single precision.
std::optional<double> TypedNumber(const QString& text);

// Whether the text is a number of that grammar. There is no range test: ranges are the callers'
// business.
bool IsValidNumber(const QString& text);

// The general text form of a number: how the program shows a value that it holds as a number
// rather than as typed text (a wall length, a layer property, a factor read from the definition
// data file). It is the shortest decimal text that gives the value back, with at most 7
// significant digits for a single-precision value and 15 for a double-precision one, no fixed
// number of decimals, no digit grouping and a leading minus sign when negative. From 10^7 (single)
// or 10^15 (double) upwards and below 0.0001 it switches to an exponent form such as 1.5E+07.
// The digits come from the file layer's general text (platform/files/general_text.h), so that the
// calculations without Qt write the very same text.

// With the user's decimal separator: what a control or the report shows.
QString FormatGeneral(float value);
QString FormatGeneral(double value);

// With "." as the decimal point, whatever the locale: what a file holds.
QString FormatGeneralFile(float value);
QString FormatGeneralFile(double value);

} // namespace fyrel::document
