#pragma once

// Numbers in the file form of a displayed text: "." as the decimal point whatever the locale,
// read leniently and written right-aligned in fixed-width fields.

#include <cstddef>
#include <string>
#include <string_view>

namespace fyrel::platform {

// The leading number of a text written with "." as the decimal point. Blanks, tabs and line
// feeds are dropped wherever they stand; then an optional sign, digits with at most one ".", an
// optional exponent (E or D, either case, with an optional sign); reading stops at the first
// character that cannot continue the number, and a text that does not start with one reads 0. A
// number beyond the range of a double reads as an infinity, one too small for it as 0.
double ReadLeadingNumber(std::string_view text);

// The number in columns `first` to `last` (counted from 1) of a fixed-width line, read as
// ReadLeadingNumber reads; columns beyond the end of the line read as blank.
double ReadColumn(std::string_view line, std::size_t first, std::size_t last);

// The file form of a displayed number: its first `decimalSeparator` becomes ".", then the text is
// right-aligned with blanks in `width` characters; a longer text comes back whole, never cut.
// Width 0 adds nothing.
std::string FileNumberText(std::string_view shown, int width, char decimalSeparator = '.');

} // namespace fyrel::platform
