#include "app/report/calc/column_text.h"

#include <algorithm>
#include <array>

namespace fyrel::report {
namespace {

// Advance widths of the printable ASCII characters (blank to tilde) in Arial, in units of 1/2048 em.
constexpr std::array<int, 95> kAsciiWidths = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,  1139, 1139, 1139,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139, 2079, 1366, 1366, 1479, 1479, 1366,
    1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593, 1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366,
    1366, 1251, 569,  569,  569,  961,  1139, 682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024,
    455,  1706, 1139, 1139, 1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196};
constexpr int kUnitsPerEm = 2048;
constexpr char16_t kFirstAscii = u' ';
// A character of no table row counts as its plain letter when it has one (é as e), else as the
// widest character of the font.
constexpr int kWidestWidth = 2079;
constexpr int kTwipsPerPoint = 20;

int Units(QChar c)
{
    const auto index = [](QChar ch) { return static_cast<int>(ch.unicode()) - kFirstAscii; };
    if (index(c) >= 0 && index(c) < static_cast<int>(kAsciiWidths.size())) {
        return kAsciiWidths[static_cast<std::size_t>(index(c))];
    }
    const QString plain = QString(c).normalized(QString::NormalizationForm_D);
    if (plain.size() > 1 && index(plain.at(0)) >= 0 && index(plain.at(0)) < static_cast<int>(kAsciiWidths.size())) {
        return kAsciiWidths[static_cast<std::size_t>(index(plain.at(0)))];
    }
    return kWidestWidth;
}

} // namespace

double TextWidthTwips(const QString& text, int points)
{
    long units = 0;
    for (const QChar c : text) {
        units += Units(c);
    }
    return static_cast<double>(units) * points * kTwipsPerPoint / kUnitsPerEm;
}

QStringList ColumnLines(const QString& text, double widthTwips, int points)
{
    const double room = widthTwips - TextWidthTwips(QStringLiteral(" "), points);
    const auto fits = [&](const QString& line) { return TextWidthTwips(line, points) <= room; };
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.isEmpty()) {
            lines << line;
        }
        line = word;
        // A word longer than the column is cut where the column ends.
        while (!fits(line)) {
            qsizetype cut = 1;
            while (cut < line.size() && fits(line.left(cut + 1))) {
                ++cut;
            }
            lines << line.left(cut);
            line = line.mid(cut);
        }
    }
    if (!line.isEmpty() || lines.isEmpty()) {
        lines << line;
    }
    return lines;
}

QStringList ColumnRow(const QStringList& cells, const std::vector<double>& starts, const std::vector<double>& stops,
                      int points)
{
    std::vector<QStringList> pieces;
    qsizetype rows = 1;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        pieces.push_back(index + 1 < starts.size() ? ColumnLines(cells[i], starts[index + 1] - starts[index], points)
                                                   : QStringList{cells[i]});
        rows = std::max(rows, pieces.back().size());
    }
    QStringList lines;
    for (qsizetype r = 0; r < rows; ++r) {
        QString line;
        double x = 0.0; // where the text reaches, in twips from the margin
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // The first line carries every cell, so that its tabs stand as the table's heading's do;
            // the lines below only the cells that go on.
            const bool shown = r < pieces[i].size() && (r == 0 || !pieces[i][r].isEmpty());
            if (!shown) {
                continue;
            }
            // Each tab goes on to the first stop beyond the text.
            for (const double stop : stops) {
                if (x >= starts[i]) {
                    break;
                }
                if (stop > x) {
                    line += QLatin1Char('\t');
                    x = stop;
                }
            }
            line += pieces[i][r];
            x += TextWidthTwips(pieces[i][r], points);
        }
        lines << line;
    }
    return lines;
}

} // namespace fyrel::report
