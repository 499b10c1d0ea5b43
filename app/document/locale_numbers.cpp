#include "app/document/locale_numbers.h"

#include "app/document/general_text.h"
#include "platform/services/locale_access.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace fyrel::document {
namespace {

// Exponents are read only this far: anything longer is out of every floating range anyway.
constexpr std::size_t kMaxExponentDigits = 6;

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsDropped(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// The leading number of a text written with "." as the decimal point, as a double.
double ReadLeadingNumber(const QString& input)
{
    QString text;
    text.reserve(input.size());
    for (QChar c : input) {
        if (!IsDropped(c)) {
            text += c;
        }
    }

    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::string integer;
    std::string fraction;
    for (; i < n && IsDigit(text[i]); ++i) {
        integer.push_back(text[i].toLatin1());
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        for (++i; i < n && IsDigit(text[i]); ++i) {
            fraction.push_back(text[i].toLatin1());
        }
    }
    if (integer.empty() && fraction.empty()) {
        return 0.0;
    }

    std::string exponent;
    if (i < n && QStringLiteral("EeDd").contains(text[i])) {
        qsizetype j = i + 1;
        std::string sign;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            sign = text[j] == QLatin1Char('-') ? "-" : "";
            ++j;
        }
        std::string digits;
        for (; j < n && IsDigit(text[j]); ++j) {
            digits.push_back(text[j].toLatin1());
        }
        digits.erase(0, digits.find_first_not_of('0'));
        if (digits.size() > kMaxExponentDigits) {
            digits.assign(kMaxExponentDigits, '9');
        }
        if (!digits.empty()) {
            exponent = sign + digits;
        }
    }

    if (integer.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos) {
        return 0.0;
    }
    std::string normal = (integer.empty() ? "0" : integer) + "." + (fraction.empty() ? "0" : fraction);
    if (!exponent.empty()) {
        normal += "e" + exponent;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: the decimal exponent of the first significant
        // digit tells which.
        const auto firstNonZero = integer.find_first_not_of('0');
        long magnitude = firstNonZero != std::string::npos
                             ? static_cast<long>(integer.size() - firstNonZero)
                             : -static_cast<long>(fraction.find_first_not_of('0'));
        magnitude += exponent.empty() ? 0 : std::stol(exponent);
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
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
