#include "app/steel/calc/profile_catalogue.h"

#include "app/steel/calc/steel_constants.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>

namespace fyrel::steel {

namespace {

constexpr std::string_view kHeaderWord = "Designation";
constexpr std::string_view kHeaderPrefix = "Designation ";
constexpr std::size_t kNameWidth = 25;
constexpr std::size_t kFieldWidth = 10;
constexpr float kWarpingUnit = 1000; // the catalogue holds Iw in 10^3 cm6

// One line of a CR LF or LF-only text; false at the end of the file or on a read error.
bool ReadLine(std::ifstream& in, std::string& line)
{
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string_view RowName(std::string_view line)
{
    return Trim(line.substr(0, kNameWidth));
}

// A numeric field of ten characters from the 1-based column `start`. Leading blanks are skipped,
// then a sign, digits, a point and an exponent are taken up to the first character that cannot
// continue the number. A blank, non-numeric or missing field reads as 0, and so does a number
// beyond the single-precision range.
float Field(std::string_view line, std::size_t start)
{
    if (line.size() < start) {
        return 0;
    }
    std::string_view text = line.substr(start - 1, kFieldWidth);
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit or a point must start the number: "inf" and "nan" are not catalogue numbers.
    if (text.empty() || (text.front() != '.' && (text.front() < '0' || text.front() > '9'))) {
        return 0;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || !(std::fabs(value) <= std::numeric_limits<float>::max())) {
        return 0;
    }
    return Single(negative ? -value : value);
}

SectionProperties RowProperties(std::string_view line)
{
    SectionProperties s;
    s.h = Field(line, 26);
    s.b = Field(line, 36);
    s.tw = Field(line, 46);
    s.tf = Field(line, 56);
    s.r = Field(line, 66);
    s.A = Field(line, 76);
    s.d = Field(line, 96);
    s.Iy = Field(line, 136);
    s.Wely = Field(line, 146);
    s.Wply = Field(line, 156);
    s.iy = Field(line, 166);
    s.Iz = Field(line, 186);
    s.Welz = Field(line, 196);
    s.Wplz = Field(line, 206);
    s.iz = Field(line, 216);
    s.It = Field(line, 226);
    s.Iw = Single(static_cast<double>(Field(line, 236)) * kWarpingUnit);
    s.c = Single(static_cast<double>(s.b) / 2 - static_cast<double>(s.tw) / 2 - s.r);
    return s;
}

} // namespace

std::filesystem::path ProfileCataloguePath(const std::filesystem::path& programFolder)
{
    return programFolder / kProfileCatalogueName;
}

ProfileRow ReadProfile(const std::filesystem::path& catalogue, std::string_view name)
{
    std::ifstream in(catalogue, std::ios::binary);
    if (!in) {
        return {ProfileLookup::CatalogueUnreadable, {}};
    }
    std::string line;
    // A blank line has an empty name: an empty name is no profile.
    while (!name.empty() && ReadLine(in, line)) {
        if (RowName(line) == name) {
            return {ProfileLookup::Found, RowProperties(line)};
        }
    }
    if (in.bad()) {
        return {ProfileLookup::CatalogueUnreadable, {}};
    }
    return {ProfileLookup::NotFound, {}};
}

std::vector<std::string> ReadProfileTypes(const std::filesystem::path& catalogue)
{
    std::vector<std::string> types;
    std::ifstream in(catalogue, std::ios::binary);
    std::string line;
    while (in && ReadLine(in, line)) {
        if (line.find(kHeaderWord) != std::string::npos) {
            const std::string_view rest = line.size() > kHeaderPrefix.size()
                                              ? std::string_view(line).substr(kHeaderPrefix.size())
                                              : std::string_view{};
            types.emplace_back(Trim(rest));
        }
    }
    return types;
}

std::vector<std::string> ReadProfileNames(const std::filesystem::path& catalogue, std::string_view type)
{
    std::vector<std::string> names;
    std::ifstream in(catalogue, std::ios::binary);
    const std::string header = std::string(kHeaderPrefix).append(type);
    std::string line;
    bool inBlock = false;
    while (in && ReadLine(in, line)) {
        if (!inBlock) {
            inBlock = line == header;
            continue;
        }
        // Each comma-separated item of a line is one entry; its first 25 characters, after the
        // leading blanks, are the name. The first empty name (a blank line) ends the block.
        std::string_view rest(line);
        do {
            const auto comma = rest.find(',');
            std::string_view item = rest.substr(0, comma);
            item.remove_prefix(std::min(item.find_first_not_of(' '), item.size()));
            const std::string_view name = Trim(item.substr(0, kNameWidth));
            if (name.empty()) {
                return names;
            }
            names.emplace_back(name);
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        } while (!rest.empty());
    }
    return names;
}

} // namespace fyrel::steel
