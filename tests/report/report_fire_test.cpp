// FIRE: which measure line carries the shared factors, the shown values of the measures, the
// descriptions of the occupancy "User Defined", and the user fire's cells as the Fire page shows them.

#include "report_support.h"

#include "tests/platform/test_locales.h"
#include "app/report/calc/report_sections.h"

#include <gtest/gtest.h>

namespace fyrel::report::test {
namespace {

using platform::ScopedLocale;
using platform::test::kComma;
using platform::test::kPoint;

// Each call writes the section into a fresh document, so a test can change its input and call
// again without lines from the earlier call. The markup shows a tab as a bar, so a line that
// starts with a bar is indented and one without starts at the margin.
QStringList FireLines(const ReportInput& input)
{
    ReportDocument document;
    ReportText out(document);
    WriteFireSection(out, input);
    return Markup(document);
}

// Some measures share one factor, which is printed on a single line of the pair or group while the
// other lines end after Yes or No. The rows pin which line carries it when the measures are
// absent, ticked or greyed.
TEST(FireSection, MeasuresAndTheLinesThatCarryTheirFactors)
{
    ScopedLocale locale(kPoint);
    using Boxes = std::array<std::int16_t, document::kActiveMeasures>;
    // A box holds 0, 1 or 2, where 2 is greyed. With both detection boxes off, the heat line
    // carries factor 3; with both ticked, the smoke line carries factor 4 and the heat line none.
    // In the greyed row the first box is 2, so the water system reads Yes, yet its factor stays 1
    // instead of 0.61. The supplies line prints optWater when its box is 1 or 2, and No when it is
    // 0.
    const struct {
        const char* name;
        Boxes chkActive;
        int optWater;
        const char* lines;
    } rows[] = {
        {"nothing ticked: the factors of absent measures", {}, 1, R"(
|Automatic Water Extinguishing System|No|{δ}_{n,1} = 1
|Independent Water Supplies|No|{δ}_{n,2} = 1
|Automatic Fire Detection by Heat|No|{δ}_{n,3} = 1
|Automatic Fire Detection by Smoke|No
|Automatic Alarm Transmission to Fire Brigade|No|{δ}_{n,5} = 1
|Work Fire Brigade|No|{δ}_{n,6} = 1
|Off Site Fire Brigade|No
|Safe Access Routes|No|{δ}_{n, 8} = 1.5
|Staircases Under Overpressure in Fire Alarm|No
|Fire Fighting Devices|No|{δ}_{n, 9} = 1.5
|Smoke Exhaust System|No|{δ}_{n, 10} = 1.5
)"},
        {"everything ticked, two water supplies", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 2, R"(
|Automatic Water Extinguishing System|Yes|{δ}_{n,1} = 0.61
|Independent Water Supplies|2|{δ}_{n,2} = 0.7
|Automatic Fire Detection by Heat|Yes
|Automatic Fire Detection by Smoke|Yes|{δ}_{n,4} = 0.73
|Automatic Alarm Transmission to Fire Brigade|Yes|{δ}_{n,5} = 0.87
|Work Fire Brigade|Yes|{δ}_{n,6} = 0.61
|Off Site Fire Brigade|Yes
|Safe Access Routes|Yes|{δ}_{n, 8} = 0.9
|Staircases Under Overpressure in Fire Alarm|Yes
|Fire Fighting Devices|Yes|{δ}_{n, 9} = 1
|Smoke Exhaust System|Yes|{δ}_{n, 10} = 1
)"},
        {"greyed boxes: water and alarm count, detection and brigade do not", {2, 2, 0, 2, 2, 2, 0, 0, 2, 0, 0}, 1, R"(
|Automatic Water Extinguishing System|Yes|{δ}_{n,1} = 1
|Independent Water Supplies|1|{δ}_{n,2} = 1
|Automatic Fire Detection by Heat|No|{δ}_{n,3} = 1
|Automatic Fire Detection by Smoke|No
|Automatic Alarm Transmission to Fire Brigade|Yes|{δ}_{n,5} = 1
|Work Fire Brigade|No|{δ}_{n,6} = 1
|Off Site Fire Brigade|No
|Safe Access Routes|No|{δ}_{n, 8} = 1.5
|Staircases Under Overpressure in Fire Alarm|No
|Fire Fighting Devices|No|{δ}_{n, 9} = 1.5
|Smoke Exhaust System|No|{δ}_{n, 10} = 1.5
)"},
    };
    for (const auto& row : rows) {
        ReportInput input = InputFor(document::ProjectData());
        // The measures table is expected under curve option 0; the test of the user fire's cells
        // sets 1 instead.
        input.project.fire.optFireCurve = 0;
        input.project.fire.chkActive = row.chkActive;
        input.project.fire.optWater = row.optWater;
        const QStringList lines = FireLines(input);
        const qsizetype header = lines.indexOf(QStringLiteral("|Description|Active|Value"));
        // A missing header gives -1, and the slice below would then start at the section's first
        // line. Stopping here reports the real cause, but it also ends the test, so later rows do
        // not run.
        ASSERT_GE(header, 0) << row.name;
        // Eleven lines follow the header, one for each box in chkActive, so a measure added to the
        // section needs this count and every row's block changed.
        EXPECT_EQ(lines.mid(header + 1, 11), Lines(row.lines)) << row.name;
    }
}

TEST(FireSection, UserDefinedOccupancyAddsItsDescriptionsAtTheMargin)
{
    ScopedLocale locale(kPoint);
    ReportInput input = InputFor(document::ProjectData());
    // A reference into the input, so the later change of the occupancy name reaches the second
    // call of FireLines.
    document::FirePage& fire = input.project.fire;
    fire.optFireCurve = 0;
    fire.msgFireCurve1 = {QStringLiteral("User Defined"), QStringLiteral("300"), QStringLiteral("250"),
                          QStringLiteral("600"), QStringLiteral("1.1")};
    fire.msgFireCurve2 = {QStringLiteral("Description"), QStringLiteral("Medium"), QStringLiteral("Office"),
                          QStringLiteral("Dwelling"), QStringLiteral("Floor area 250 m²")};
    const QStringList lines = FireLines(input);
    // The block runs on to the empty line and the tab stops of the measures, which pins the
    // description line as the last one of the table. It has no leading bar, unlike the values
    // above it.
    EXPECT_GE(IndexOfBlock(lines, Lines(R"(
|User Defined|300|250|600|1.1
Description|Medium|Office|Dwelling|Floor area 250 m²

@Measures
)")),
              0);

    // Only the name changes and the descriptions stay filled in, so it is the name in the first
    // cell that decides whether they are printed, not whether they hold text.
    fire.msgFireCurve1[0] = QStringLiteral("Office");
    for (const QString& line : FireLines(input)) {
        // The header of the measures table also contains this word, but behind a bar, so it does
        // not match.
        EXPECT_FALSE(line.startsWith(QStringLiteral("Description"))) << line.toStdString();
    }
}

// Every cell as the Fire page shows it, in the user's separator: a number, derived or typed, with
// every digit the run takes; a derived cell that holds a text (read from a file of another form) as
// it is.
TEST(FireSection, UserFireCellsAsTheFirePageShowsThem)
{
    using Cell = document::StoreCell;
    // The type of the cell decides its form: a Double takes the user's separator, a Text is
    // copied. In the first row the derived 0.5 is a Text and keeps its point under the comma
    // locale, while the second row's typed 0.5 is a Double and becomes 0,5.
    const struct {
        const char* name;
        int optUser;
        std::int16_t chkUser;
        document::UserFireRow cells;
        const char* point;
        const char* comma;
    } rows[] = {
        {"only RHR typed: mf and the area derived",
         1,
         0,
         {Cell::Double(60), Cell::Text(QStringLiteral("0.5")), Cell::Double(0.00881834207231041),
          Cell::Double(202.464000000003)},
         "|1|60|0.5|0.00881834207231041|202.464000000003",
         "|1|60|0.5|0,00881834207231041|202,464000000003"},
        {"RHR and mf typed with the area: nothing derived",
         0,
         1,
         {Cell::Double(60), Cell::Double(0.5), Cell::Double(0.00881834207231041), Cell::Double(202.464000000003)},
         "|1|60|0.5|0.00881834207231041|202.464000000003",
         "|1|60|0,5|0,00881834207231041|202,464000000003"},
        {"only mf typed: RHR derived, a derived text as it is",
         2,
         1,
         {Cell::Double(60), Cell::Double(1.23456), Cell::Double(0.0457), Cell::Text(QStringLiteral("n/a"))},
         "|1|60|1.23456|0.0457|n/a",
         "|1|60|1,23456|0,0457|n/a"},
    };
    for (const auto& row : rows) {
        // The locales are walked by address because the choice of the expected text below compares
        // pointers.
        for (const platform::FixedLocale* fixed : {&kPoint, &kComma}) {
            ScopedLocale locale(*fixed);
            ReportInput input = InputFor(document::ProjectData());
            document::FirePage& fire = input.project.fire;
            fire.optFireCurve = 1;
            fire.optUser = row.optUser;
            fire.chkUser = row.chkUser;
            // One point is enough; its number is the 1 that opens each expected line.
            fire.UserFirePoints = 1;
            fire.UserFireData[0] = row.cells;
            const QStringList lines = FireLines(input);
            const QString expected = QString::fromUtf8(fixed == &kPoint ? row.point : row.comma);
            // The list is searched for a whole line, not a part of one, so a digit lost or added
            // at the end of a cell fails the test.
            EXPECT_TRUE(lines.contains(expected)) << row.name << ": " << lines.join(QLatin1Char('\n')).toStdString();
        }
    }
}

} // namespace
} // namespace fyrel::report::test
