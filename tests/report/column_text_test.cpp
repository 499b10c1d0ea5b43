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
        const QStringList lines = ColumnLines(row.text, kColumn, kPoints);
        EXPECT_EQ(lines.size(), row.lines) << row.name;
        QString joined;
        for (const QString& line : lines) {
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
    EXPECT_NEAR(TextWidthTwips(QStringLiteral("é"), kPoints), TextWidthTwips(QStringLiteral("e"), kPoints), 1e-9);
}

// The stops of the design fire's table: 0.75, 6, 8.5, 11 and 13.5 cm.
const std::vector<double> kStops{425.25, 3402, 4819.5, 6237, 7654.5};

TEST(ColumnText, RowsKeepEveryCellInItsColumn)
{
    const QString longOccupancy = QStringLiteral("Storage of flammable liquids in closed metal drums, high racks");
    const QString longDescription = QStringLiteral("Sprinklered, but the last inspection is overdue");
    const struct {
        const char* name;
        QStringList cells;
        std::vector<double> starts;
        QStringList lines;
    } rows[] = {
        {"cells that fit: one tab before each",
         {QStringLiteral("Office"), QStringLiteral("Medium"), QStringLiteral("250"), QStringLiteral("511"),
          QStringLiteral("1")},
         kStops,
         {QStringLiteral("\tOffice\tMedium\t250\t511\t1")}},
        {"a long first cell: the rest below it, in its column",
         {longOccupancy, QStringLiteral("Fast"), QStringLiteral("500"), QStringLiteral("1200"), QStringLiteral("2")},
         kStops,
         {QStringLiteral("\tStorage of flammable liquids in\tFast\t500\t1200\t2"),
          QStringLiteral("\tclosed metal drums, high racks")}},
        {"a label over the first stop and a long cell in the middle",
         {QStringLiteral("Description"), QStringLiteral("Medium"), longDescription, QString(), QStringLiteral("x")},
         {0.0, kStops[1], kStops[2], kStops[3], kStops[4]},
         {QStringLiteral("Description\tMedium\tSprinklered, but\t\tx"), QStringLiteral("\t\t\tthe last"),
          QStringLiteral("\t\t\tinspection is"), QStringLiteral("\t\t\toverdue")}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ColumnRow(row.cells, row.starts, kStops, kPoints), row.lines) << row.name;
    }
}

} // namespace
} // namespace fyrel::report::test
