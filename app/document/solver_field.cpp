/*
 * Turns a number into the text of a fixed-width solver field and, for single precision, back into
 * the number that text holds. Both text overloads share one template, which starts from the full
 * general text and gives up significant digits until the text fits.
 */
#include "app/document/solver_field.h"

#include "app/document/locale_numbers.h"
#include "platform/files/number_field.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace fyrel::document {

namespace {

// Significant digits of the general text of a single- and of a double-precision value.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

bool Fits(const QString& text, int width, bool opensLine)
{
    return opensLine ? text.size() <= width : text.size() < width;
}

template <typename Real>
QString FieldText(Real value, int width, bool opensLine)
{
    QString text = FormatGeneralFile(value);
    const int mostDigits = std::is_same_v<Real, float> ? kSingleDigits : kDoubleDigits;
    // Each pass rounds the original value anew, so rounding errors do not add up. For 0.003571429
    // in a field of 10 that does not open its line, six digits give 0.00357143, still ten
    // characters, and five give 0.0035714, which fits. Infinity and NaN skip the loop.
    for (int digits = mostDigits - 1; digits > 0 && !Fits(text, width, opensLine) && std::isfinite(value); --digits) {
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                           std::chars_format::scientific, digits - 1);
        double rounded = 0.0;
        std::from_chars(buffer, written.ptr, rounded);
        text = FormatGeneralFile(static_cast<Real>(rounded));
    }
    return text;
}

} // namespace

QString SolverFieldText(float value, int width, bool opensLine)
{
    return FieldText(value, width, opensLine);
}

QString SolverFieldText(double value, int width, bool opensLine)
{
    return FieldText(value, width, opensLine);
}

double SolverFieldValue(float value, int width, bool opensLine)
{
    return platform::ReadLeadingNumber(SolverFieldText(value, width, opensLine).toStdString());
}

} // namespace fyrel::document
