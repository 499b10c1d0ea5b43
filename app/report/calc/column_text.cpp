#include "app/report/calc/column_text.h"

#include <algorithm>
#include <array>

namespace fyrel::report {
namespace {

// Advance widths in units of 1/2048 em of the printable characters of code page 1252's two ASCII
// and Latin-1 ranges: blank to tilde, then no-break space to y with diaeresis.
constexpr std::array<int, 191> kRegularWidths = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,  1139, 1139,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139, 2079, 1366, 1366, 1479,
    1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593, 1366, 1593, 1479, 1366, 1251, 1479,
    1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139, 682,  1139, 1139, 1024, 1139, 1139, 569,  1139,
    1139, 455,  455,  1024, 455,  1706, 1139, 1139, 1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024,
    1024, 684,  532,  684,  1196, 569,  682,  1139, 1139, 1139, 1139, 532,  1139, 682,  1509, 758,  1139, 1196,
    682,  1509, 1131, 819,  1124, 682,  682,  682,  1180, 1100, 682,  682,  682,  748,  1139, 1708, 1708, 1708,
    1251, 1366, 1366, 1366, 1366, 1366, 1366, 2048, 1479, 1366, 1366, 1366, 1366, 569,  569,  569,  569,  1479,
    1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251, 1139, 1139, 1139,
    1139, 1139, 1139, 1821, 1024, 1139, 1139, 1139, 1139, 569,  569,  569,  569,  1139, 1139, 1139, 1139, 1139,
    1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024};
constexpr std::array<int, 191> kBoldWidths = {
    569,  682,  971,  1139, 1139, 1821, 1479, 487,  682,  682,  797,  1196, 569,  682,  569,  569,  1139, 1139,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 682,  682,  1196, 1196, 1196, 1251, 1997, 1479, 1479, 1479,
    1479, 1366, 1251, 1593, 1479, 569,  1139, 1479, 1251, 1706, 1479, 1593, 1366, 1593, 1479, 1366, 1251, 1479,
    1366, 1933, 1366, 1366, 1251, 682,  569,  682,  1196, 1139, 682,  1139, 1251, 1139, 1251, 1139, 682,  1251,
    1251, 569,  569,  1139, 569,  1821, 1251, 1251, 1251, 1251, 797,  1139, 682,  1251, 1139, 1593, 1139, 1139,
    1024, 797,  573,  797,  1196, 569,  682,  1139, 1139, 1139, 1139, 573,  1139, 682,  1509, 758,  1139, 1196,
    682,  1509, 1131, 819,  1124, 682,  682,  682,  1180, 1139, 682,  682,  682,  748,  1139, 1708, 1708, 1708,
    1251, 1479, 1479, 1479, 1479, 1479, 1479, 2048, 1479, 1366, 1366, 1366, 1366, 569,  569,  569,  569,  1479,
    1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251, 1139, 1139, 1139,
    1139, 1139, 1139, 1821, 1139, 1139, 1139, 1139, 1139, 569,  569,  569,  569,  1251, 1251, 1251, 1251, 1251,
    1251, 1251, 1124, 1251, 1251, 1251, 1251, 1251, 1139, 1251, 1139};
constexpr char16_t kFirstAscii = 0x20;
constexpr char16_t kLastAscii = 0x7E;
constexpr char16_t kFirstLatin1 = 0xA0;
constexpr char16_t kLastLatin1 = 0xFF;
constexpr std::size_t kLatin1Index = kLastAscii - kFirstAscii + 1;

// The few characters beyond Latin-1 the report shows: the Symbol font's, as the Unicode characters
// it shows, and the typographic marks a name may hold.
struct Extra {
    char16_t c;
    int regular;
    int bold;
};
constexpr Extra kExtras[] = {
    {0x03B4, 1140, 1242}, // δ
    {0x03BA, 1024, 1142}, // κ
    {0x2265, 1124, 1124}, // ≥
    {0x2264, 1124, 1124}, // ≤
    {0x03A9, 1531, 1642}, // Ω
    {0x03BC, 1180, 1253}, // μ
    {0x2013, 1139, 1139}, // –
    {0x2014, 2048, 2048}, // —
    {0x2018, 455, 569},   // ‘
    {0x2019, 455, 569},   // ’
    {0x201C, 682, 1024},  // “
    {0x201D, 682, 1024},  // ”
    {0x2026, 2048, 2048}, // …
    {0x20AC, 1139, 1139}, // €
};
constexpr int kUnitsPerEm = 2048;
constexpr int kWidestWidth = 2079;
constexpr int kTwipsPerPoint = 20;

// The units of a character the tables hold; 0 for one they do not.
int KnownUnits(char16_t c, bool bold)
{
    const std::array<int, 191>& widths = bold ? kBoldWidths : kRegularWidths;
    if (c >= kFirstAscii && c <= kLastAscii) {
        return widths[static_cast<std::size_t>(c - kFirstAscii)];
    }
    if (c >= kFirstLatin1 && c <= kLastLatin1) {
        return widths[kLatin1Index + static_cast<std::size_t>(c - kFirstLatin1)];
    }
    for (const Extra& extra : kExtras) {
        if (extra.c == c) {
            return bold ? extra.bold : extra.regular;
        }
    }
    return 0;
}

int Units(QChar c, bool bold)
{
    if (const int known = KnownUnits(c.unicode(), bold); known != 0) {
        return known;
    }
    const QString plain = QString(c).normalized(QString::NormalizationForm_D);
    if (plain.size() > 1) {
        if (const int known = KnownUnits(plain.at(0).unicode(), bold); known != 0) {
            return known;
        }
    }
    return kWidestWidth;
}

struct Glyph {
    QChar c; // as stored: a Symbol-font code in that font
    CharFormat format;
};
using Glyphs = std::vector<Glyph>;

double GlyphsWidth(const Glyphs& glyphs)
{
    double width = 0.0;
    for (const Glyph& g : glyphs) {
        width += CharWidthTwips(ShownCharacter(g.c, g.format.font), g.format.size, g.format.bold);
    }
    return width;
}

Runs ToRuns(const Glyphs& glyphs)
{
    Runs runs;
    for (const Glyph& g : glyphs) {
        if (runs.empty() || !(runs.back().format == g.format)) {
            runs.push_back(TextRun{QString(), g.format});
        }
        runs.back().text += g.c;
    }
    return runs;
}

} // namespace

double CharWidthTwips(QChar c, int points, bool bold)
{
    return static_cast<double>(Units(c, bold)) * points * kTwipsPerPoint / kUnitsPerEm;
}

double TextWidthTwips(const QString& text, int points, bool bold)
{
    double width = 0.0;
    for (const QChar c : text) {
        width += CharWidthTwips(c, points, bold);
    }
    return width;
}

double RunsWidthTwips(const Runs& runs)
{
    double width = 0.0;
    for (const TextRun& run : runs) {
        width += TextWidthTwips(run.Shown(), run.format.size, run.format.bold);
    }
    return width;
}

double LongestWordTwips(const Runs& runs)
{
    double longest = 0.0;
    double word = 0.0;
    for (const TextRun& run : runs) {
        for (const QChar c : run.Shown()) {
            word = c == QLatin1Char(' ') ? 0.0 : word + CharWidthTwips(c, run.format.size, run.format.bold);
            longest = std::max(longest, word);
        }
    }
    return longest;
}

std::vector<Runs> ColumnLines(const Runs& text, double widthTwips, LongWords longWords)
{
    const double room = widthTwips - CharWidthTwips(QLatin1Char(' '), CharFormat().size, false);
    // A hundredth of a twip for the rounding of the columns' sums.
    const auto fits = [&](const Glyphs& line) { return GlyphsWidth(line) <= room + 0.01; };
    // Words, each but the first with the blank before it.
    std::vector<Glyphs> words(1);
    for (const TextRun& run : text) {
        for (const QChar c : run.text) {
            if (c == QLatin1Char(' ')) {
                words.emplace_back();
            }
            words.back().push_back({c, run.format});
        }
    }
    std::vector<Runs> lines;
    Glyphs line;
    for (std::size_t w = 0; w < words.size(); ++w) {
        // A line starts with a word, not with the blank before it.
        const auto from = words[w].begin() + (line.empty() && w > 0 ? 1 : 0);
        Glyphs joined = line;
        joined.insert(joined.end(), from, words[w].end());
        if (fits(joined) || joined.empty()) {
            line = std::move(joined);
            continue;
        }
        if (!line.empty()) {
            lines.push_back(ToRuns(line));
        }
        line.assign(words[w].begin() + (w > 0 ? 1 : 0), words[w].end());
        // A word longer than the column is cut where the column ends, a character at least a line.
        while (longWords == LongWords::Cut && line.size() > 1 && !fits(line)) {
            std::size_t cut = 1;
            while (cut + 1 < line.size()
                   && fits(Glyphs(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(cut + 1)))) {
                ++cut;
            }
            lines.push_back(ToRuns(Glyphs(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(cut))));
            line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(cut));
        }
    }
    if (!line.empty() || lines.empty()) {
        lines.push_back(ToRuns(line));
    }
    return lines;
}

} // namespace fyrel::report
