#include "app/document/locale_numbers.h"

#include "app/document/general_text.h"
#include "platform/files/number_field.h"
#include "platform/services/locale_access.h"

#include <QByteArray>

#include <cmath>
#include <limits>
#include <string_view>

namespace fyrel::document {
namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The leading number of a text written with "." as the decimal point, as a double. A character
// beyond ASCII cannot continue a number, and neither can any byte of its UTF-8 form.
double ReadLeadingNumber(const QString& input)
{
    const QByteArray bytes = input.toUtf8();
    return platform::ReadLeadingNumber(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

float ToSingle(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    // Half a unit in the last place above the largest single: from there on rounding gives an
    // infinity, below it the largest single.
    constexpr double overflow = largest + 0x1p103;
    const double magnitude = std::fabs(value);
    if (magnitude >= overflow) {
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    if (magnitude > largest) {
        return value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    }
    return static_cast<float>(value);
}

} // namespace

QString GetDecimalSeparator()
{
    // A locale text ends at its first NUL character.
    const QString separator = platform::CurrentLocale().decimalSeparator();
    const qsizetype nul = separator.indexOf(QChar(u'\0'));
    return nul < 0 ? separator : separator.left(nul);
}

QString FormatFileNumber(const QString& text, int width)
{
    QString result = text;
    const QString separator = GetDecimalSeparator();
    if (!separator.isEmpty()) {
        const qsizetype at = result.indexOf(separator);
        if (at >= 0) {
            result.replace(at, 1, QLatin1Char('.'));
        }
    }
    if (width > 0 && result.size() < width) {
        result = QString(width - result.size(), QLatin1Char(' ')) + result;
    }
    return result;
}

float ParseNumber(const QString& text)
{
    return ToSingle(ReadLeadingNumber(FormatFileNumber(text, 0)));
}

double ReadFileNumber(const QString& text)
{
    return ReadLeadingNumber(text);
}

float ParseNumber(double value)
{
    return ParseNumber(FormatGeneral(value));
}

bool IsValidNumber(const QString& text)
{
    if (text.isEmpty()) {
        return false;
    }
    const QString separator = GetDecimalSeparator();
    int digits = 0;
    int separators = 0;
    int signs = 0;
    qsizetype signAt = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            ++digits;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            ++signs;
            signAt = i;
        } else if (separator.size() == 1 && c == separator[0]) {
            ++separators;
        } else {
            return false;
        }
    }
    if (digits == 0 || separators > 1 || signs > 1) {
        return false;
    }
    // A sign stands before everything else or after everything else.
    return signs == 0 || signAt == 0 || signAt == text.size() - 1;
}

} // namespace fyrel::document
