#include "app/steel/calc/steeltext.h"

#include <array>
#include <charconv>
#include <cmath>

namespace fyrel::steel {

namespace {

// Significant digits of the general format of a single-precision value.
constexpr int kGeneralDigits = 7;

template <typename T>
std::string ToChars(T value, std::chars_format format, int precision)
{
    std::array<char, 400> buffer{}; // room for any double in fixed notation
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (error != std::errc{}) {
        return {};
    }
    return {buffer.data(), end};
}

} // namespace

std::string GeneralText(float value)
{
    // Adding 0 turns -0 into 0: no "-0".
    return ToChars(value + 0.0F, std::chars_format::general, kGeneralDigits);
}

std::string FixedText(double value, int decimals, bool leadingZero)
{
    const double scale = std::pow(10.0, decimals);
    // Rounded here, not by to_chars, so that halves go to even under the default rounding mode;
    // adding 0 turns -0 into 0 (no "-0.00").
    const double rounded = std::nearbyint(value * scale) / scale + 0.0;
    std::string text = ToChars(rounded, std::chars_format::fixed, decimals);
    if (!leadingZero) {
        const std::size_t zero = text.starts_with('-') ? 1 : 0;
        if (text.compare(zero, 2, "0.") == 0) {
            text.erase(zero, 1);
        }
    }
    return text;
}

} // namespace fyrel::steel
