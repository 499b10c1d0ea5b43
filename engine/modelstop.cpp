#include "engine/modelstop.h"

#include <array>
#include <charconv>
#include <utility>

namespace fyrel::engine {

StopLine::StopLine(std::string_view text) : line_(" ") { line_ += text; }

StopLine& StopLine::operator<<(int value) {
  std::array<char, 16> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  line_ += ' ';
  if (ec == std::errc()) line_.append(buffer.data(), end);
  return *this;
}

StopLine& StopLine::operator<<(double value) {
  // Shortest text that reads back to the same value, "." as the decimal separator whatever the
  // user's locale.
  std::array<char, 32> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  line_ += ' ';
  if (ec == std::errc()) line_.append(buffer.data(), end);
  return *this;
}

StopLine& StopLine::Fixed(double value, int width, int decimals) {
  std::array<char, 64> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, decimals);
  const auto length = static_cast<int>(end - buffer.data());
  if (ec != std::errc() || length > width) {
    line_.append(static_cast<std::size_t>(width), '*');
  } else {
    line_.append(static_cast<std::size_t>(width - length), ' ');
    line_.append(buffer.data(), end);
  }
  return *this;
}

StopLine& StopLine::Text(std::string_view text) {
  line_ += text;
  return *this;
}

ModelStop FatalStop(std::vector<std::string> lines) { return {true, std::move(lines)}; }

}  // namespace fyrel::engine
