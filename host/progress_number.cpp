#include "host/progress_number.h"

#include <charconv>
#include <system_error>

namespace fyrel::host {

namespace {

// All the significant digits a 32-bit float holds.
constexpr int kSingleDigits = 7;

} // namespace

std::string ProgressNumber(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kSingleDigits);
    if (result.ec != std::errc()) {
        return "0"; // cannot happen with 32 characters for a %g form of a float
    }
    return std::string(buffer, result.ptr);
}

} // namespace fyrel::host
