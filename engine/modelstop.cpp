#include "engine/modelstop.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/files/fixedformat.h"

namespace fyrel::engine {

StopLine::StopLine(std::string_view text)
    : line_(" ")
{
    line_ += text;
}

StopLine& StopLine::operator<<(int value)
{
    std::array<char, 16> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    line_ += ' ';
    if (ec == std::errc()) line_.append(buffer.data(), end);
    return *this;
}

StopLine& StopLine::operator<<(double value)
{
    // Shortest text that reads back to the same value, "." as the decimal separator whatever the
    // user's locale.
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    line_ += ' ';
    if (ec == std::errc()) line_.append(buffer.data(), end);
    return *this;
}

StopLine& StopLine::Fixed(double value, int width, int decimals)
{
    line_ += files::FormatFixed(value, width, decimals);
    return *this;
}

StopLine& StopLine::Text(std::string_view text)
{
    line_ += text;
    return *this;
}

ModelStop FatalStop(std::vector<std::string> lines)
{
    return {true, std::move(lines)};
}

} // namespace fyrel::engine
