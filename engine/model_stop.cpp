#include "engine/model_stop.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/files/fixed_format.h"

namespace fyrel::engine {

StopLine::StopLine(std::string_view text) : line_(" ")
{
    line_ += text;
}

namespace {

// A number after one blank: the shortest text that reads back to the same value, "." as the
// decimal separator whatever the user's locale.
template <class Number>
void AppendNumber(std::string& line, Number value)
{
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    line += ' ';
    if (ec == std::errc())
        line.append(buffer.data(), end);
}

} // namespace

StopLine& StopLine::operator<<(int value)
{
    AppendNumber(line_, value);
    return *this;
}

StopLine& StopLine::operator<<(double value)
{
    AppendNumber(line_, value);
    return *this;
}

StopLine& StopLine::Fixed(double value, int width, int decimals)
{
    line_ += platform::FormatFixed(value, width, decimals);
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
