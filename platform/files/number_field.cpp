#include "platform/files/number_field.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace fyrel::platform {

namespace {

// Exponents are read only this far: anything longer is out of every floating range anyway.
constexpr std::size_t kMaxExponentDigits = 6;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsDropped(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsExponentLetter(char c)
{
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

} // namespace

double ReadLeadingNumber(std::string_view input)
{
    std::string text;
    text.reserve(input.size());
    for (char c : input) {
        if (!IsDropped(c)) {
            text += c;
        }
    }

    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string integer;
    std::string fraction;
    for (; i < n && IsDigit(text[i]); ++i) {
        integer.push_back(text[i]);
    }
    if (i < n && text[i] == '.') {
        for (++i; i < n && IsDigit(text[i]); ++i) {
            fraction.push_back(text[i]);
        }
    }
    if (integer.empty() && fraction.empty()) {
        return 0.0;
    }

    std::string exponent;
    if (i < n && IsExponentLetter(text[i])) {
        std::size_t j = i + 1;
        std::string sign;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            sign = text[j] == '-' ? "-" : "";
            ++j;
        }
        std::string digits;
        for (; j < n && IsDigit(text[j]); ++j) {
            digits.push_back(text[j]);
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
        long magnitude = firstNonZero != std::string::npos ? static_cast<long>(integer.size() - firstNonZero)
                                                           : -static_cast<long>(fraction.find_first_not_of('0'));
        magnitude += exponent.empty() ? 0 : std::stol(exponent);
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::optional<double> ReadTypedNumber(std::string_view text, char decimalSeparator)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    bool separator = false;
    for (; i < n; ++i) {
        if (IsDigit(text[i])) {
            ++digits;
        } else if (text[i] == decimalSeparator && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < n && IsDigit(text[i])) {
            ++i;
        }
        if (i == exponentStart) {
            return std::nullopt;
        }
    }
    if (i != n) {
        return std::nullopt;
    }
    return ReadLeadingNumber(FileNumberText(text, 0, decimalSeparator));
}

double ReadColumn(std::string_view line, std::size_t first, std::size_t last)
{
    if (first > line.size()) {
        return 0.0;
    }
    return ReadLeadingNumber(line.substr(first - 1, last - first + 1));
}

std::string FileNumberText(std::string_view shown, int width, char decimalSeparator)
{
    std::string out(shown);
    if (const auto p = out.find(decimalSeparator); p != std::string::npos) {
        out[p] = '.';
    }
    if (width > 0 && out.size() < static_cast<std::size_t>(width)) {
        out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
    }
    return out;
}

} // namespace fyrel::platform
