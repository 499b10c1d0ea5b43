#include "platform/files/fixed_format.h"

#include "platform/files/general_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace fyrel::platform {

namespace {

// Large enough for any double in fixed notation with the few decimals a file field can hold.
constexpr std::size_t kBufferSize = 512;
constexpr int kMaxDecimals = 100;

std::string Asterisks(int width)
{
    return std::string(static_cast<std::size_t>(std::max(width, 0)), '*');
}

std::string Fit(const std::string& text, int width)
{
    if (static_cast<int>(text.size()) > width)
        return Asterisks(width);
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// Writes x in scientific notation with `decimals` digits after the first one: "d.ddde+xx".
std::string Scientific(double x, int decimals)
{
    std::array<char, kBufferSize> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::scientific, decimals);
    return std::string(buffer.data(), result.ptr);
}

// The decimal exponent of a text written by Scientific.
int ExponentOf(std::string_view scientific)
{
    const std::size_t e = scientific.find('e');
    std::string_view digits = scientific.substr(e + 1);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    int exponent = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    return exponent;
}

std::string NonFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string NonFinite(double value, int width)
{
    const std::string longForm = NonFiniteText(value);
    if (std::isnan(value) || static_cast<int>(longForm.size()) <= width)
        return Fit(longForm, width);
    return Fit(value < 0 ? "-Inf" : "Inf", width);
}

// True when the positive finite x lies exactly half-way between two multiples of 10^-decimals
// (decimals may be negative: a rounding place left of the point). std::to_chars rounds such a
// tie to even; the files round it away from zero.
bool IsTie(double x, int decimals)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(x, &binaryExponent);
    // x = odd * 2^k exactly.
    auto odd = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int k = binaryExponent - 53;
    if (odd == 0)
        return false;
    while ((odd & 1U) == 0) {
        odd >>= 1U;
        ++k;
    }
    if (decimals >= 0) {
        // x * 10^d * 2 = odd * 5^d * 2^(k+d+1) must be an odd integer.
        return k == -(decimals + 1);
    }
    // x * 2 / 10^q = odd * 2^(k+1-q) / 5^q must be an odd integer.
    const int q = -decimals;
    if (k + 1 != q || q > 27)
        return false;
    std::uint64_t power = 1;
    for (int i = 0; i < q; ++i)
        power *= 5;
    return odd % power == 0;
}

double AwayFromZeroOnTie(double x, int decimals)
{
    return IsTie(x, decimals) ? std::nextafter(x, HUGE_VAL) : x;
}

// The non-negative x with exactly `decimals` decimals, rounded to the nearest (to_chars itself
// rounds a tie to even).
std::string FixedDigits(double x, int decimals)
{
    std::array<char, kBufferSize> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, decimals);
    if (result.ec != std::errc{})
        return {};
    return std::string(buffer.data(), result.ptr);
}

} // namespace

std::string FormatInteger(std::int64_t value, int width)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return Fit(std::string(buffer.data(), result.ptr), width);
}

std::string FormatFixed(double value, int width, int decimals)
{
    if (!std::isfinite(value))
        return NonFinite(value, width);
    if (decimals < 0 || decimals > kMaxDecimals)
        return Asterisks(width);
    const std::string digits = FixedDigits(AwayFromZeroOnTie(std::fabs(value), decimals), decimals);
    if (digits.empty())
        return Asterisks(width);
    // A value that rounds to zero has no sign: "-0.0000" would tell of a sign that no digit shows.
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    std::string text = negative ? "-" + digits : digits;
    if (decimals == 0)
        text += '.';
    return Fit(text, width);
}

std::string DecimalsText(double value, int decimals, Ties ties, bool leadingZero)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    double magnitude = std::fabs(value);
    if (ties == Ties::ToEven) {
        magnitude = std::fabs(RoundHalfEven(value, decimals));
    } else {
        magnitude = AwayFromZeroOnTie(magnitude, decimals);
    }
    std::string text = FixedDigits(magnitude, decimals);
    if (!leadingZero && text.starts_with("0."))
        text.erase(0, 1);
    // A value that rounds to zero has no sign.
    if (value < 0 && text.find_first_not_of("0.") != std::string::npos)
        text.insert(0, 1, '-');
    return text;
}

std::string FormatExponent(double value, int width, int digits)
{
    if (!std::isfinite(value))
        return NonFinite(value, width);
    if (digits < 1 || digits > kMaxDecimals)
        return Asterisks(width);
    std::string text = value < 0 ? "-0." : "0.";
    if (value == 0)
        return Fit(text + std::string(static_cast<std::size_t>(digits), '0') + "E+00", width);

    // The decimal exponent of the unrounded value places the rounding; 21 significant digits
    // cannot round a double up to the next power of ten.
    double magnitude = std::fabs(value);
    const int power = ExponentOf(Scientific(magnitude, 20)) + 1; // magnitude = 0.ddd... * 10^power
    magnitude = AwayFromZeroOnTie(magnitude, digits - power);

    const std::string rounded = Scientific(magnitude, digits - 1);
    for (char c : rounded.substr(0, rounded.find('e'))) {
        if (c != '.')
            text += c;
    }
    const int exponent = ExponentOf(rounded) + 1;
    if (std::abs(exponent) > 99)
        return Asterisks(width);
    text += exponent < 0 ? "E-" : "E+";
    const int shown = std::abs(exponent);
    text += static_cast<char>('0' + shown / 10);
    text += static_cast<char>('0' + shown % 10);
    return Fit(text, width);
}

} // namespace fyrel::platform
