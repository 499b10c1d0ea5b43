#include "app/document/locale_numbers.h"

#include "platform/files/general_text.h"
#include "platform/files/number_field.h"
#include "platform/services/locale_access.h"

#include <QByteArray>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace fyrel::document {
namespace {

// The general text of the file layer with `separator` in place of its decimal point (a general
// text holds at most one).
QString WithSeparator(const std::string& text, const QString& separator)
{
    QString result = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    const qsizetype point = result.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        result.replace(point, 1, separator);
    }
    return result;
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

std::optional<double> TypedNumber(const QString& text)
{
    // The grammar reads bytes: the locale's separator becomes ".", and a "." that is not the
    // separator, like any character beyond ASCII, becomes a byte that no number holds.
    constexpr char kNoNumber = '#';
    const QString separator = GetDecimalSeparator();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (separator.size() == 1 && c == separator[0]) {
            bytes += '.';
        } else if (c == QLatin1Char('.') || c.unicode() > 0x7F) {
            bytes += kNoNumber;
        } else {
            bytes += static_cast<char>(c.unicode());
        }
    }
    return platform::ReadTypedNumber(bytes, '.');
}

bool IsValidNumber(const QString& text)
{
    return TypedNumber(text).has_value();
}

QString FormatGeneral(float value)
{
    return WithSeparator(platform::GeneralText(value), platform::CurrentLocale().decimalSeparator());
}

QString FormatGeneral(double value)
{
    return WithSeparator(platform::GeneralText(value), platform::CurrentLocale().decimalSeparator());
}

QString FormatGeneralFile(float value)
{
    return QString::fromStdString(platform::GeneralText(value));
}

QString FormatGeneralFile(double value)
{
    return QString::fromStdString(platform::GeneralText(value));
}

} // namespace fyrel::document
