// A value broken into lines that fit its column: whole words where they fit, a word longer than
// the column cut where the column ends, and nothing of the text lost or repeated.

#include "app/report/calc/column_text.h"

#include <gtest/gtest.h>

namespace fyrel::report::test {
namespace {

// The material column of a boundary's table: from 0.75 cm to 7 cm.
constexpr double kColumn = 3969 - 425.25;
constexpr int kPoints = 9;

TEST(ColumnText, LinesFitTheColumnAndHoldTheWholeText)
{
    const struct {
        const char* name;
        QString text;
        int lines;
    } rows[] = {
        {"a usual name in one line", QStringLiteral("Normal weight concrete"), 1},
        {"an empty cell", QString(), 1},
        {"a name of 60 characters in two lines",
         QStringLiteral("Lightweight concrete with expanded clay aggregate, LC 12/13"), 2},
        {"letters outside ASCII counted as their plain letter",
         QStringLiteral("Béton cellulaire autoclavé à très faible densité, qualité supérieure"), 2},
        {"a word longer than the column",
         QStringLiteral("Polyurethane-foam-sandwich-panel-with-steel-facings-both-sides"), 2},
    };
    for (const auto& row : rows) {
        const std::vector<Runs> lines = ColumnLines({TextRun{row.text, CharFormat()}}, kColumn);
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(row.lines)) << row.name;
        QString joined;
        for (const Runs& runs : lines) {
            ASSERT_LE(runs.size(), 1U) << row.name;
            const QString line = runs.empty() ? QString() : runs.front().text;
            EXPECT_LE(TextWidthTwips(line + QLatin1Char(' '), kPoints), kColumn)
                << row.name << ": " << line.toStdString();
            if (!joined.isEmpty() && !row.text.contains(joined + line)) {
                joined += QLatin1Char(' ');
            }
            joined += line;
        }
        EXPECT_EQ(joined, row.text) << row.name;
    }
}

// Arial's widths: a blank 569/2048 em, a capital W 1933/2048 em; at 9 points (180 twips to the em).
TEST(ColumnText, WidthsAreArials)
{
    EXPECT_NEAR(TextWidthTwips(QStringLiteral(" "), kPoints), 569.0 * 180 / 2048, 1e-9);
    EXPECT_NEAR(TextWidthTwips(QStringLiteral("WW"), kPoints), 2 * 1933.0 * 180 / 2048, 1e-9);
    EXPECT_NEAR(TextWidthTwips(QStringLiteral("ő"), kPoints), TextWidthTwips(QStringLiteral("o"), kPoints), 1e-9);
    // Bold letters are wider: Arial Bold's "m" is 1821/2048 em against 1706.
    EXPECT_NEAR(TextWidthTwips(QStringLiteral("m"), kPoints, true), 1821.0 * 180 / 2048, 1e-9);
    EXPECT_GT(TextWidthTwips(QStringLiteral("Warehouse"), kPoints, true),
              TextWidthTwips(QStringLiteral("Warehouse"), kPoints));
}

// A bold name or a value with a lowered subscript keeps the attributes of every character on the
// lines it is broken into, and a bold text is broken by its own, wider letters.
TEST(ColumnText, LinesKeepTheAttributesOfTheirText)
{
    CharFormat bold;
    bold.bold = true;
    CharFormat lowered;
    lowered.offset = -72;
    const Runs text{TextRun{QStringLiteral("M"), CharFormat()}, TextRun{QStringLiteral("fi, d"), lowered},
                    TextRun{QStringLiteral(" = 125.5 kNm"), CharFormat()}};
    const std::vector<Runs> lines = ColumnLines(text, TextWidthTwips(QStringLiteral("Mfi, d = 125.5 "), kPoints));
    ASSERT_EQ(lines.size(), 2U);
    ASSERT_EQ(lines[0].size(), 3U);
    EXPECT_EQ(lines[0][1].text, QStringLiteral("fi, d"));
    EXPECT_EQ(lines[0][1].format, lowered);
    EXPECT_EQ(lines[0][2].text, QStringLiteral(" = 125.5"));
    ASSERT_EQ(lines[1].size(), 1U);
    EXPECT_EQ(lines[1][0].text, QStringLiteral("kNm"));

    // Both fit the same width in regular letters; the bold one is broken.
    const QString name = QStringLiteral("Warehouse mmmmmmmm");
    const double width = TextWidthTwips(name + QStringLiteral("  "), kPoints);
    EXPECT_EQ(ColumnLines({TextRun{name, CharFormat()}}, width).size(), 1U);
    EXPECT_EQ(ColumnLines({TextRun{name, bold}}, width).size(), 2U);
}

} // namespace
} // namespace fyrel::report::test
