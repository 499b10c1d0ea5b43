#include "platform/files/general_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace fyrel::platform {

namespace {

constexpr int kSingleDigits = 7;           // significant digits of a single-precision value's text
constexpr int kDoubleDigits = 15;          // significant digits of a double-precision value's text
constexpr int kSmallestFixedExponent = -4; // 0.0001 is still written without an exponent

// Significant digits without trailing zeros and the decimal exponent of the first of them:
// 123.45 is {"12345", 2}.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// Splits the scientific text of to_chars ("1.2345e+02") into digits and exponent.
DecimalDigits SplitScientific(const char* first, const char* last)
{
    DecimalDigits result;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            result.digits.push_back(*p);
        }
    }
    if (p != last) {
        ++p; // the 'e'
        int exponent = 0;
        const char* start = (*p == '+') ? p + 1 : p;
        std::from_chars(start, last, exponent);
        result.exponent = exponent;
    }
    while (result.digits.size() > 1 && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    return result;
}

template <typename Real>
DecimalDigits ShortestDigits(Real magnitude, int maxDigits)
{
    char buffer[64];
    // Without a precision to_chars gives the shortest text that reads back as the same value.
    auto shortest = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    DecimalDigits digits = SplitScientific(buffer, shortest.ptr);
    if (static_cast<int>(digits.digits.size()) <= maxDigits) {
        return digits;
    }
    auto rounded =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, maxDigits - 1);
    return SplitScientific(buffer, rounded.ptr);
}

template <typename Real>
std::string General(Real value, int maxDigits)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    if (value == 0) {
        return "0"; // also for -0
    }
    const DecimalDigits d = ShortestDigits(std::fabs(value), maxDigits);
    const std::string& digits = d.digits;
    std::string text = value < 0 ? "-" : "";

    if (d.exponent < kSmallestFixedExponent || d.exponent >= maxDigits) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += "." + digits.substr(1);
        }
        text += d.exponent < 0 ? "E-" : "E+";
        const std::string exponent = std::to_string(std::abs(d.exponent));
        text += std::string(exponent.size() < 2 ? 2 - exponent.size() : 0, '0') + exponent;
        return text;
    }
    if (d.exponent < 0) {
        return text + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + digits;
    }
    const auto integerDigits = static_cast<std::size_t>(d.exponent + 1);
    if (digits.size() <= integerDigits) {
        return text + digits + std::string(integerDigits - digits.size(), '0');
    }
    return text + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

} // namespace

std::string GeneralText(float value)
{
    return General(value, kSingleDigits);
}

std::string GeneralText(double value)
{
    return General(value, kDoubleDigits);
}

double RoundHalfEven(double value, int decimals)
{
    // nearbyint rounds in the current rounding mode, which the program never changes from
    // round-to-nearest-even.
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

} // namespace fyrel::platform
