// STEEL PROFILE and HEATING: the protection block of each protection kind, the rows of a
// temperature-dependent table, and the heating lines of each model.

#include "report_support.h"

#include "app/report/calc/report_sections.h"

#include <gtest/gtest.h>

namespace fyrel::report::test {
namespace {

// Runs the section writer by itself on an empty document, without CreateReport(), so neither
// project files nor charts are needed and the result holds this section's lines alone.
QStringList ProfileLines(const ReportInput& input)
{
    ReportDocument document;
    ReportText out(document);
    WriteSteelProfileSection(out, input);
    return Markup(document);
}

// Fills the protection grid differently for each case and compares what follows the "Contour
// Encasement" line. The lines before it are not checked here.
TEST(SteelProfileSection, ProtectionOfEachKind)
{
    // The property cells of one grid row. The temperature is empty, as the first row has none in
    // these cases.
    const QString row2[] = {QString(), QStringLiteral("300"), QStringLiteral("1200"), QStringLiteral("0.12")};
    const struct {
        const char* name;
        int optProtection;
        int filledRows; // temperature-dependent rows with properties from grid row 2 on
        const char* lines;
    } rows[] = {
        {"from the catalogue: its name and one row without temperature", 0, 1, R"(
|Protection Material:|From Catalog
|Protection Thickness:|20 mm
|Material Name:|Vermiculite board
|Unit Mass|Specific Heat|Thermal Conductivity
|[kg/m³]|[J/kgK]|[W/mK]
|300|1200|0.12
)"},
        {"constant values: the user's name", 1, 1, R"(
|Protection Material:|With Contant Values
|Protection Thickness:|20 mm
|Material Name:|My board
|Unit Mass|Specific Heat|Thermal Conductivity
|[kg/m³]|[J/kgK]|[W/mK]
|300|1200|0.12
)"},
        {"temperature dependent: rows up to the first without properties", 2, 3, R"(
|Protection Material:|Temperature Dependent Values
|Protection Thickness:|20 mm
|Material Name:|My board
|Temperature|Unit Mass|Specific Heat|Thermal Conductivity
|[°C]|[kg/m³]|[J/kgK]|[W/mK]
||300|1200|0.12
|100|300|1200|0.12
|200|300|1200|0.12
)"},
        {"temperature dependent: all 32 rows", 2, document::kProtectionRows, nullptr},
    };
    for (const auto& row : rows) {
        ReportInput input = InputFor(document::ProjectData());
        document::SteelPage& s = input.project.steel;
        // Chosen so that the section writes the "Contour Encasement" line, which the comparison
        // below uses as its starting point.
        s.optSection = 1;
        s.optProtection = row.optProtection;
        s.txtThickness = QStringLiteral("20");
        s.txtMaterial = QStringLiteral("My board");
        for (int r = 0; r < row.filledRows; ++r) {
            auto& cells = s.msgProtection[static_cast<std::size_t>(r)];
            cells = {row2[0], row2[1], row2[2], row2[3]};
            if (r > 0) {
                // Row r gets 100 × r degrees, so row 1 shows 100 and row 31 shows 3100, while row
                // 0 keeps its empty temperature and prints as "||300|1200|0.12".
                cells[0] = QString::number(100 * r);
            }
        }
        // A temperature alone ends the table, and a filled row after it is not listed.
        if (row.filledRows + 1 < document::kProtectionRows) {
            // The condition leaves room for both extra rows. With 3 filled rows, row 3 gets 900
            // without properties and row 4 gets 1000 with them, and neither may be printed. In the
            // one-row kinds the same extra rows show that the list stops after the first.
            s.msgProtection[static_cast<std::size_t>(row.filledRows)][0] = QStringLiteral("900");
            s.msgProtection[static_cast<std::size_t>(row.filledRows) + 1] = {QStringLiteral("1000"), row2[1], row2[2],
                                                                             row2[3]};
        }
        const QStringList lines = ProfileLines(input);
        const qsizetype encasement = lines.indexOf(QStringLiteral("|Contour Encasement"));
        // Fatal, because an index of -1 would make the comparisons below start at the wrong line.
        ASSERT_GE(encasement, 0) << row.name;
        if (row.lines != nullptr) {
            QStringList expected = Lines(row.lines);
            // The block ends with an empty line, which is added here because Lines() drops the one
            // that closes the raw string.
            expected << QString();
            EXPECT_EQ(lines.mid(encasement + 1), expected) << row.name;
        } else {
            // The count is 5 lines of texts and column headings, one line per grid row and the
            // closing empty line: 5 + 32 + 1 = 38.
            EXPECT_EQ(lines.size() - encasement - 1, 5 + document::kProtectionRows + 1) << row.name;
            // The last entry is the empty line, so the last table row is the one before it.
            EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("|3100|300|1200|0.12")) << row.name;
        }
    }
}

TEST(HeatingSection, ModelLineAndTheDistanceOfTheLocalisedFire)
{
    const struct {
        const char* name;
        int optHeating;
        const char* lines;
    } rows[] = {
        {"hot zone", 0, R"(
|Profile heated by:|Hot Zone Temperature
|Convection coefficient:|25 W/m²K
|Relative emissivity:|0.7
)"},
        {"localised fire with its distance", 1, R"(
|Profile heated by:|Localised Fire Temperature
|Convection coefficient:|25 W/m²K
|Relative emissivity:|0.7
|Horizontal Distance Between Fire Axis and Profile:|2,5 m
)"},
        {"ASTM E119 curve", 4, R"(
|Profile heated by:|ASTME 119 Fire
|Convection coefficient:|25 W/m²K
|Relative emissivity:|0.7
)"},
        {"no model chosen: no model line", -1, R"(
|Convection coefficient:|25 W/m²K
|Relative emissivity:|0.7
)"},
    };
    for (const auto& row : rows) {
        document::HeatingPage heating;
        heating.optHeating = row.optHeating;
        // In order: distance, convection coefficient, emissivity. The mix of "2,5" and "0.7" is
        // deliberate input: typed texts must come out as they stand. The distance is set in each
        // case, so the cases without a distance line prove that the model decides.
        heating.txtHeating = {QStringLiteral("2,5"), QStringLiteral("25"), QStringLiteral("0.7")};
        ReportDocument document;
        ReportText out(document);
        WriteHeatingSection(out, heating);
        // Nothing has set tab stops on this fresh document, so Markup() opens with "@none" rather
        // than a named set.
        QStringList expected{QStringLiteral("@none"), QString(), QStringLiteral("<11><b>HEATING</b></11>")};
        expected << Lines(row.lines) << QString() << QString();
        EXPECT_EQ(Markup(document), expected) << row.name;
    }
}

} // namespace
} // namespace fyrel::report::test
