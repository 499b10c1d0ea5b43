#pragma once
// Number texts of the charts: the "0", "0.0", "0.00" and ".000" patterns with the user's decimal
// separator, the axis label formats built from it, and the reading back of a legend caption.

#include <QString>

#include <optional>
#include <string>

namespace fyrel::charts {

// The value with exactly `decimals` decimals and the user's decimal separator, halves away from
// zero; without `leadingZero` a value below 1 has no "0" before the separator (".500").
QString FormatPattern(double value, int decimals, bool leadingZero = true);

// A text with "." as the decimal point, shown with the user's decimal separator.
QString UserNumberText(const std::string& dotted);

// "0" for no decimals; otherwise "0", the user's decimal separator and one "0" per decimal.
QString LabelFormat(int decimals);

// The number of decimals of a label format: the "0"s after its first character.
int DecimalsOfFormat(const QString& format);

// A legend caption read as a number in the user's format; nothing when it is not one.
std::optional<double> ReadCaption(const QString& caption);

} // namespace fyrel::charts
