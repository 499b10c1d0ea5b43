#pragma once
// Number texts and text files of the fire and steel calculations, in one place so that a later pass
// can hand them to the shared number helpers without touching the callers.
//
// Every number goes out with "." as the decimal separator whatever the user's locale: std::to_chars
// and std::from_chars never look at the locale. Files are single-byte Windows code page 1252 text with
// CR LF line ends, written atomically (a temporary file beside the target, then a rename), so that a
// failed write never leaves a truncated file behind.

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fyrel::filetext {

// Round to `decimals` decimals, an exact half going to the even digit: std::nearbyint under the
// default rounding mode rounds halves to even.
inline double RoundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

namespace detail {
inline std::string DropNegativeZero(std::string text)
{
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}
} // namespace detail

// The "0.00" family of formats: exactly `decimals` decimals. A value exactly half-way between two
// such numbers is rounded away from zero, as the program's number formats always did; any other
// value to the nearer one.
inline std::string FormatFixed(double value, int decimals)
{
    std::array<char, 400> buffer {};
    // The exact decimal expansion shows a tie: a 5 right after the last kept decimal and only zeros
    // behind it (25 more digits reach below the spacing of doubles of any magnitude written here).
    const auto exact = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed, decimals + 26);
    const std::string_view digits(buffer.data(), static_cast<std::size_t>(exact.ptr - buffer.data()));
    const std::size_t half = digits.size() - 26;
    if (exact.ec == std::errc() && digits[half] == '5'
        && digits.find_first_not_of('0', half + 1) == std::string_view::npos) {
        value = std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL);
    }
    const auto result
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return detail::DropNegativeZero(std::string(buffer.data(), result.ptr));
}

// Plain number text: up to `digits` significant digits (7 for a single-precision value, 15 for a
// double), no trailing zeros, an exponent only for very large or very small magnitudes.
inline std::string FormatGeneral(double value, int digits)
{
    std::array<char, 64> buffer {};
    const auto result
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return detail::DropNegativeZero(text);
}

// File form of a displayed number: its first `decimalSeparator` becomes ".", then the text is
// right-aligned in `width` characters; a longer text is returned whole, never cut.
inline std::string FormatFileNumber(std::string_view text, int width, char decimalSeparator = '.')
{
    std::string out(text);
    if (const auto p = out.find(decimalSeparator); p != std::string::npos) out[p] = '.';
    if (width > 0 && out.size() < static_cast<std::size_t>(width)) {
        out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
    }
    return out;
}

// Lenient reading of a number in file form: blanks, tabs and line feeds are dropped wherever they
// stand, then an optional sign, digits with at most one ".", an optional exponent (E or D); reading
// stops at the first character that cannot continue the number, and no number at all reads 0.
inline double ReadLeadingNumber(std::string_view text)
{
    std::string s;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::string number;
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        const std::size_t first = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') exponent += s[j++];
        if (j > first) number += exponent;
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) value = HUGE_VAL;
    return negative ? -value : value;
}

// The number in columns `first` to `last` (counted from 1) of a fixed-width line, read leniently;
// columns beyond the end of the line read as blank.
inline double ReadColumn(std::string_view line, std::size_t first, std::size_t last)
{
    if (first > line.size()) return 0.0;
    return ReadLeadingNumber(line.substr(first - 1, last - first + 1));
}

namespace detail {
// Code points of bytes 0x80 to 0x9F in code page 1252; 0 where the code page leaves a byte undefined.
inline constexpr std::array<char32_t, 32> kCp1252High = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
} // namespace detail

// UTF-8 text to code page 1252 bytes; a character the code page cannot hold becomes "?".
inline std::string ToCp1252(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t code = lead;
        std::size_t length = 1;
        if (lead >= 0xF0) {
            length = 4;
            code = lead & 0x07U;
        } else if (lead >= 0xE0) {
            length = 3;
            code = lead & 0x0FU;
        } else if (lead >= 0xC0) {
            length = 2;
            code = lead & 0x1FU;
        }
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3FU);
        }
        i += length;
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            out += static_cast<char>(code);
            continue;
        }
        char byte = '?';
        for (std::size_t k = 0; k < detail::kCp1252High.size(); ++k) {
            if (detail::kCp1252High[k] == code && code != 0) byte = static_cast<char>(0x80 + k);
        }
        out += byte;
    }
    return out;
}

// Code page 1252 bytes to UTF-8 text; an undefined byte becomes "?".
inline std::string FromCp1252(std::string_view bytes)
{
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        char32_t code = byte;
        if (byte >= 0x80 && byte < 0xA0) code = detail::kCp1252High[byte - 0x80U];
        if (code == 0 && byte != 0) code = U'?';
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// The operating system's error as "number: description", the way the program names failures.
inline std::string DescribeError(int error)
{
    return std::to_string(error) + ": " + std::strerror(error);
}

// Writes `lines` (code page 1252 bytes, one record each) to `path`, every line ended by CR LF.
// Returns an empty text on success, otherwise "number: description" of the failure; the file that
// was there before is then left untouched.
inline std::string WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += "\r\n";
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return DescribeError(errno);
    int error = 0;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) error = errno;
    std::size_t written = 0;
    while (error == 0 && written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
        } else {
            written += static_cast<std::size_t>(n);
        }
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return DescribeError(error);
    }
    return {};
}

// Reads a text file into its lines (bytes as stored), accepting CR LF and LF-only line ends.
// Returns an empty text on success, otherwise "number: description" of the failure.
inline std::string ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines)
{
    lines.clear();
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return DescribeError(errno != 0 ? errno : ENOENT);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return DescribeError(errno != 0 ? errno : EIO);
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return {};
}

// The records of a result file: its lines after `headerLines` header lines. Returns "" on success,
// otherwise a message naming the file (`what`, for example "gas temperature file") and the failure.
inline std::string ReadRecords(
    const std::filesystem::path& path, std::size_t headerLines, const char* what, std::vector<std::string>& records)
{
    if (const std::string error = ReadTextLines(path, records); !error.empty()) {
        return std::string("The ") + what + " " + path.string() + " cannot be read: " + error;
    }
    records.erase(
        records.begin(), records.begin() + static_cast<std::ptrdiff_t>(std::min(headerLines, records.size())));
    return {};
}

// WriteTextFile with a failure message naming the file.
inline std::string WriteRecords(
    const std::filesystem::path& path, const char* what, const std::vector<std::string>& lines)
{
    const std::string error = WriteTextFile(path, lines);
    if (error.empty()) return {};
    return std::string("The ") + what + " " + path.string() + " cannot be written: " + error;
}

} // namespace fyrel::filetext
