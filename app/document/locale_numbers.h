#pragma once

#include <QString>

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

// The one way a typed or stored number is read: the text through FormatFileNumber, then its
// leading number with "." as the decimal point. Blanks, tabs and line feeds are dropped wherever
// they stand; an optional sign, digits with at most one ".", an optional exponent (E or D, either
// case, with an optional sign); reading stops at the first character that cannot continue the
// number, and a text that does not start with one reads 0. The value is rounded to single
// precision; a number beyond its range reads as an infinity (callers that must refuse it test
// std::isfinite).
float ParseNumber(const QString& text);

// A number held as a number reads through its displayed text, as a typed one does.
float ParseNumber(double value);

// The leading number of a text in file form, with "." as the decimal point whatever the locale,
// read as ParseNumber reads but kept in double precision: how a line of a project file becomes a
// number.
double ReadFileNumber(const QString& text);

// True only for a non-empty text made of the digits, "+", "-" and the locale's decimal separator
// that forms one number: at least one digit, at most one separator, and at most one sign, standing
// before all digits and the separator or after them ("5-" and "-.5" pass; "+-3", "5-5", "-", ","
// and "1,2,3" do not). There is no range test: ranges are the callers' business.
bool IsValidNumber(const QString& text);

} // namespace fyrel::document
