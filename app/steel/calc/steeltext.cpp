#include "app/steel/calc/steeltext.h"

#include <array>
#include <charconv>
#include <cmath>

namespace fyrel::steel {

namespace {

// Significant digits of the general format of a single-precision value.
constexpr int kGeneralDigits = 7;

} // namespace

std::string GeneralText(float value)
{
    if (value == 0.0F) {
        value = 0.0F; // no "-0"
    }
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, kGeneralDigits);
    if (error != std::errc{}) {
        return {};
    }
    return {buffer.data(), end};
}

std::string FixedText(double value, int decimals, bool leadingZero)
{
    const double scale = std::pow(10.0, decimals);
    // Rounded here, not by to_chars, so that halves go to even under the default rounding mode.
    double rounded = std::nearbyint(value * scale) / scale;
    if (rounded == 0.0) {
        rounded = 0.0; // no "-0.00"
    }
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc{}) {
        return {};
    }
    std::string text(buffer.data(), end);
    if (!leadingZero) {
        const std::size_t zero = text.front() == '-' ? 1 : 0;
        if (text.compare(zero, 2, "0.") == 0) {
            text.erase(zero, 1);
        }
    }
    return text;
}

} // namespace fyrel::steel
