#include "host/progressnumber.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <charconv>
#include <system_error>

namespace fyrel {

namespace {

// Significant digits of the two writes: all a 32-bit float holds, then all a double shows.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

template <typename T>
std::string WriteInLocale(T value, int digits, std::string_view decimalSeparator) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  std::string text;
  if (result.ec != std::errc()) {
    return text;  // cannot happen with 64 characters for a %g form; reads back as 0
  }
  for (const char* p = buffer; p != result.ptr; ++p) {
    if (*p == '.') {
      text.append(decimalSeparator);
    } else {
      text.push_back(*p);
    }
  }
  return text;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

double ReadLeadingNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t start = i;
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      ++digits;
    }
  }
  if (digits == 0) {
    return 0.0;
  }
  // An exponent counts only when at least one digit follows its letter and sign.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      ++j;
    }
    if (j < text.size() && IsDigit(text[j])) {
      for (i = j; i < text.size() && IsDigit(text[i]); ++i) {
      }
    }
  }
  double value = 0.0;
  const auto result = std::from_chars(text.data() + start, text.data() + i, value);
  if (result.ec != std::errc()) {
    return 0.0;  // out of range of a double: not reachable from a float's text
  }
  return negative ? -value : value;
}

std::string ProgressNumber(float value, std::string_view decimalSeparator) {
  const std::string first = WriteInLocale(value, kSingleDigits, decimalSeparator);
  return WriteInLocale(ReadLeadingNumber(first), kDoubleDigits, decimalSeparator);
}

std::string UserDecimalSeparator() {
  const locale_t user = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (user == static_cast<locale_t>(nullptr)) {
    return ".";
  }
  std::string separator = ::nl_langinfo_l(RADIXCHAR, user);
  ::freelocale(user);
  return separator.empty() ? "." : separator;
}

}  // namespace fyrel
