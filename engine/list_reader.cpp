/*
 * Fills a caller's int and double variables from free-format text, pulling one line at a time from
 * a callback. Read walks the line with a local position, cuts out tokens and hands each to Assign,
 * which picks the integer or real parser by the type of the item's pointer. Because the position
 * is not kept between calls, each Read begins on a fresh line. Failures travel up as false, with
 * the message left in error_ and built from the running line count.
 */
#include "engine/list_reader.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace fyrel::engine {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDelimiter(char c)
{
    return IsBlank(c) || c == ',' || c == '/';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// std::from_chars accepts a leading minus but no plus, so the plus has to go before parsing.
std::string_view WithoutPlus(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

// A value as it appears in a message: quoted and cut to a readable length.
std::string Shown(std::string_view text)
{
    constexpr std::size_t kShownLength = 20;
    // A text of exactly 20 characters is shown whole; one of 25 shows its first 20 and then the
    // dots.
    if (text.size() > kShownLength)
        return "\"" + std::string(text.substr(0, kShownLength)) + "...\"";
    return "\"" + std::string(text) + "\"";
}

} // namespace

bool ParseListInteger(std::string_view text, int& value)
{
    const std::string_view digits = WithoutPlus(text);
    const std::size_t first = (!digits.empty() && digits.front() == '-') ? 1 : 0;
    // Rejects an empty text and a lone sign.
    if (digits.size() == first)
        return false;
    for (std::size_t i = first; i < digits.size(); ++i) {
        if (!IsDigit(digits[i]))
            return false;
    }
    int parsed = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // Digits alone do not guarantee a fit: "3000000000" passes the loop but overflows a 32-bit
    // int, and value then keeps what it held.
    if (result.ec != std::errc{} || result.ptr != digits.data() + digits.size())
        return false;
    value = parsed;
    return true;
}

bool ParseListReal(std::string_view text, double& value)
{
    return ReadListReal(text, value) == RealReading::Read;
}

RealReading ReadListReal(std::string_view text, double& value)
{
    // Checked by hand first: std::from_chars also takes "inf", "nan" and hexadecimal forms.
    std::string normal(WithoutPlus(text));
    std::size_t i = (!normal.empty() && normal.front() == '-') ? 1 : 0;
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and "-"
    // do not.
    std::size_t mantissaDigits = 0;
    while (i < normal.size() && IsDigit(normal[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < normal.size() && normal[i] == '.') {
        ++i;
        while (i < normal.size() && IsDigit(normal[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return RealReading::NoNumber;
    if (i < normal.size()) {
        const char letter = normal[i];
        if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd')
            return RealReading::NoNumber;
        // std::from_chars knows only e as the exponent letter, so "1.4D+07" becomes "1.4e+07". The
        // lookup of 'e' further down relies on this rewrite too.
        normal[i] = 'e';
        ++i;
        if (i < normal.size() && (normal[i] == '+' || normal[i] == '-'))
            ++i;
        const std::size_t exponentStart = i;
        while (i < normal.size() && IsDigit(normal[i]))
            ++i;
        // An exponent needs at least one digit and must end the text: "1e+" and "1e5x" are both
        // refused.
        if (i == exponentStart || i != normal.size())
            return RealReading::NoNumber;
    }
    double parsed = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond double precision: below its smallest value when the exponent, or a text without
        // one whose digits start after the point, makes the number small.
        const std::size_t exponent = normal.find('e');
        // from_chars reports overflow and underflow with the same code and leaves parsed alone, so
        // the text has to tell them apart. "1e-400" has "e-" and is small, "1e400" is large.
        // Without an exponent, "0.00…01" is small because its first character other than '-' and
        // '0' is the point itself.
        const bool small = exponent != std::string::npos ? normal.compare(exponent, 2, "e-") == 0
                                                         : normal.find_first_not_of("-0") == normal.find('.');
        return small ? RealReading::TooSmall : RealReading::TooLarge;
    }
    if (result.ec != std::errc{} || result.ptr != normal.data() + normal.size() || !std::isfinite(parsed))
        return RealReading::NoNumber;
    value = parsed;
    return RealReading::Read;
}

ListReader::ListReader(LineSource nextLine) : nextLine_(std::move(nextLine)) {}

bool ListReader::NextLine()
{
    if (!nextLine_(line_))
        return false;
    // Counted only after a line was really delivered, so an end-of-file message names the last
    // line that exists.
    ++lineNumber_;
    return true;
}

// Always returns false, so that callers can report the failure and return in one expression.
bool ListReader::EndOfFile(std::string_view what)
{
    error_ = std::string(what) + ": the file ends after line " + std::to_string(lineNumber_);
    return false;
}

bool ListReader::Skip()
{
    return NextLine() || EndOfFile("header line");
}

// Writes the target only when the whole text parses; otherwise the variable keeps its value and
// error_ names the item.
bool ListReader::Assign(const ListItem& item, std::string_view text)
{
    if (const auto integer = std::get_if<int*>(&item.target)) {
        if (ParseListInteger(text, **integer))
            return true;
        error_ = item.name + " on line " + std::to_string(lineNumber_) + ": " + Shown(text) + " is no integer";
        return false;
    }
    const RealReading reading = ReadListReal(text, *std::get<double*>(item.target));
    if (reading == RealReading::Read)
        return true;
    // The words of the pages' own refusals of such a number.
    const char* const why = reading == RealReading::TooSmall   ? " is too small a number"
                            : reading == RealReading::TooLarge ? " is too large a number"
                                                               : " is no number";
    error_ = item.name + " on line " + std::to_string(lineNumber_) + ": " + Shown(text) + why;
    return false;
}

bool ListReader::Read(std::initializer_list<ListItem> items)
{
    const ListItem* item = items.begin();
    if (item == items.end())
        return Skip();
    if (!NextLine())
        return EndOfFile(item->name);

    std::size_t pos = 0;
    // Tells a separating comma from one that stands for a null value. In "5,,7" the first comma
    // closes the 5, the second skips the second item, and 7 goes to the third.
    bool afterValue = false;   // a value was taken and no comma has separated it yet
    int repeats = 0;           // items still to take from a repeated value
    std::string_view repeated; // empty for a repeated null value
    std::string repeatedText;

    while (item != items.end()) {
        // Serves a pending repeat before looking at the line again. A count larger than the items
        // left is harmless: the loop ends with the items and the rest is dropped.
        if (repeats > 0) {
            if (!repeated.empty() && !Assign(*item, repeated))
                return false;
            --repeats;
            ++item;
            continue;
        }
        while (pos < line_.size() && IsBlank(line_[pos]))
            ++pos;
        // afterValue survives the line change, so a comma opening the next line still belongs to
        // the value before it and skips no item.
        if (pos == line_.size()) {
            // The end of a line separates like a blank.
            if (!NextLine())
                return EndOfFile(item->name);
            pos = 0;
            continue;
        }
        const char c = line_[pos];
        if (c == '/')
            return true;
        if (c == ',') {
            ++pos;
            if (!afterValue)
                ++item; // null value
            afterValue = false;
            continue;
        }
        const std::size_t start = pos;
        while (pos < line_.size() && !IsDelimiter(line_[pos]))
            ++pos;
        const std::string_view token = std::string_view(line_).substr(start, pos - start);
        afterValue = true;

        const std::size_t star = token.find('*');
        int count = 0;
        // The count must start with a digit and be positive. Forms such as "+3*5", "0*5" or "*5"
        // fall through to Assign as one token, which refuses them because of the star.
        if (star != std::string_view::npos && ParseListInteger(token.substr(0, star), count) && IsDigit(token.front())
            && count > 0) {
            repeatedText = std::string(token.substr(star + 1));
            // The view is taken after the string is assigned, since assigning may move its
            // characters. For "3*" it is empty, which makes the repeat pass over three items
            // without writing. No item is consumed here; the top of the loop does that.
            repeated = repeatedText;
            repeats = count;
            continue;
        }
        if (!Assign(*item, token))
            return false;
        ++item;
    }
    return true;
}

} // namespace fyrel::engine
