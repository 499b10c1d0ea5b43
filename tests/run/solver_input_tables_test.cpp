#include "solver_input_examples.h"

#include "app/document/locale_numbers.h"
#include "app/run/calc/element_split.h"
#include "app/run/calc/solver_input.h"
#include "platform/services/cp1252_text.h"
#include "platform/services/locale_access.h"
#include "tests/platform/test_locales.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace fyrel::run::test {
namespace {

using platform::ScopedLocale;
using platform::test::kComma;
using platform::test::kPoint;

QStringList Lines(const SolverInput& input)
{
    QStringList lines = platform::DecodeCp1252(input.Bytes()).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the end of the last line
    return lines;
}

TEST(ElementSplit, CutsEachLayerIntoItsElementsAfterTheFourthDecimal)
{
    struct Row {
        const char* name;
        float thickness; // cm
        int usedLayers;
        int count;
        const char* element; // m, as written
        double remainder;    // cm, 0 for none
    };
    const Row rows[] = {
        {"one layer of 20 cm: 20/7 cm cut after the fourth decimal", 20.0F, 1, 7, "0.028571", 0.0},
        {"one layer of 25 cm", 25.0F, 1, 7, "0.035714", 0.0},
        {"two layers: 3 elements each", 10.0F, 2, 3, "0.033333", 0.0},
        {"three layers: 2 elements each", 5.0F, 3, 2, "0.025", 0.0},
        {"four layers of 2 cm: 1 element each", 2.0F, 4, 1, "0.02", 0.0},
        {"a rest of 0.0002 cm is dropped", 1.25F, 2, 3, "0.004166", 0.0},
        {"a thin layer: elements of 0.0001 cm, a rest of 0.0003 cm dropped", 0.001F, 1, 7, "1E-06", 0.0},
        // Ten kilometres: single precision no longer holds the fourth decimal, and the rest that the
        // cut leaves becomes an element of its own.
        {"a rest above 0.05 cm becomes one more element", 1018245.44F, 1, 7, "1454.636", 0.0625},
    };
    for (const Row& row : rows) {
        const LayerElements split = SplitLayer(row.thickness, row.usedLayers);
        EXPECT_EQ(split.count, row.count) << row.name;
        EXPECT_EQ(document::FormatGeneralFile(split.thickness / 100.0F).toStdString(), row.element) << row.name;
        EXPECT_EQ(split.remainder, row.remainder > 0.0) << row.name;
        EXPECT_FLOAT_EQ(split.remainderThickness, static_cast<float>(row.remainder)) << row.name;
    }
}

TEST(MaterialTable, EqualLayersShareTheMaterialOfTheLastOfThem)
{
    const MaterialKey concrete = {QStringLiteral("Concrete"), QStringLiteral("2300"), QStringLiteral("1.6"),
                                  QStringLiteral("900"),      QStringLiteral("0.8"),  QStringLiteral("0.8")};
    MaterialKey heavier = concrete;
    heavier[1] = QStringLiteral("2400");
    MaterialKey lowerCase = concrete;
    lowerCase[0] = QStringLiteral("concrete");
    MaterialKey sameValueOtherText = concrete;
    sameValueOtherText[1] = QStringLiteral("2300.0");
    MaterialKey wool = {QStringLiteral("Mineral wool"), QStringLiteral("100"), QStringLiteral("0.04"),
                        QStringLiteral("840"),          QStringLiteral("0.9"), QStringLiteral("0.9")};
    MaterialKey otherColdSurface = concrete;
    otherColdSurface[5] = QStringLiteral("0.7");

    struct Row {
        const char* name;
        std::vector<MaterialKey> layers;
        std::vector<int> materialOfLayer;
        std::vector<int> layerOfMaterial;
    };
    const Row rows[] = {
        {"one material in every boundary", {concrete, concrete, concrete}, {1, 1, 1}, {2}},
        {"the same name with another unit mass", {concrete, heavier}, {1, 2}, {0, 1}},
        {"names compare with their case", {concrete, lowerCase}, {1, 2}, {0, 1}},
        {"texts compare, not values", {concrete, sameValueOtherText}, {1, 2}, {0, 1}},
        {"another cold-surface emissivity", {concrete, otherColdSurface}, {1, 2}, {0, 1}},
        {"the last of equal layers decides the place", {concrete, wool, concrete}, {2, 1, 2}, {1, 2}},
        {"walls, ceiling, floor", {wool, concrete, wool, heavier, concrete}, {1, 3, 1, 2, 3}, {2, 3, 4}},
    };
    for (const Row& row : rows) {
        const MaterialTable table = NumberMaterials(row.layers);
        EXPECT_EQ(table.materialOfLayer, row.materialOfLayer) << row.name;
        EXPECT_EQ(table.layerOfMaterial, row.layerOfMaterial) << row.name;
    }
}

// The effective heat of combustion: the net heat (MJ/kg) times the efficiency, in J/kg and single
// precision; from 10^7 on the exponent form.
TEST(SolverInputValues, HeatOfCombustionTimesEfficiencyInJoulesPerKilogram)
{
    struct Row {
        const char* heat;
        const char* efficiency;
        const char* line;
    };
    const Row rows[] = {
        {"17.5", "0.8", "       293         100000        1.4E+07            0.8           1.27"},
        {"20", "1", "       293         100000          2E+07            0.8           1.27"},
        {"18.1", "0.85", "       293         100000     1.5385E+07            0.8           1.27"},
        {"9.5", "0.7", "       293         100000        6650000            0.8           1.27"},
    };
    for (const platform::FixedLocale* locale : {&kPoint, &kComma}) {
        ScopedLocale scoped(*locale);
        for (const Row& row : rows) {
            document::ProjectData project = test::FlatOffice();
            project.parameters.txtParameters[document::parameter::kHeatOfCombustion] = test::Typed(row.heat);
            project.parameters.txtParameters[document::parameter::kEfficiency] = test::Typed(row.efficiency);
            const SolverInput input = ComposeSolverInput(project, test::Context());
            ASSERT_EQ(input.refusal.toStdString(), "") << row.heat;
            EXPECT_EQ(Lines(input).at(8).toStdString(), row.line) << row.heat << " x " << row.efficiency;
        }
    }
}

TEST(SolverInputValues, AnUntitledAnalysisTakesTodaysDateAsItsTitle)
{
    ScopedLocale scoped(kPoint);
    document::ProjectData project = test::FlatOffice();
    project.ProjectName.clear();
    const SolverInput input = ComposeSolverInput(project, test::Context());
    ASSERT_EQ(input.refusal.toStdString(), "");
    EXPECT_EQ(Lines(input).at(0), QLocale::system().toString(QDate(2024, 3, 9), QLocale::ShortFormat));
}

// The design fire is computed for the document as it stands: a fire area changed after the fire
// page was confirmed moves the times and the peak with it.
TEST(SolverInputValues, TheDesignFireFollowsTheFireAreaWrittenBesideIt)
{
    ScopedLocale scoped(kPoint);
    document::ProjectData project = test::FlatOffice();
    project.compartment.txtRectCompartment[1] = QStringLiteral("10");
    project.compartment.txtRectCompartment[2] = QStringLiteral("10");
    project.fire.txtFireArea = QStringLiteral("100");
    project.fire.txtFRArea = QStringLiteral("100");
    // Qmax 25 MW, t1 = 300 s x 5, q_f,d = 511 x 1.35 x 0.8 = 551.88 MJ/m²: D2 = 0.7 q A / Qmax - t1/3
    // and D3 = 0.6 q A / Qmax; the peak pyrolysis rate A RHRf / m / Hc.
    const QStringList lines = Lines(ComposeSolverInput(project, test::Context()));
    const qsizetype header =
        lines.indexOf(QStringLiteral("    rmfmax  tplateau tendplate  tendfire rfirearea      RHRf"));
    ASSERT_GT(header, 0);
    EXPECT_EQ(lines.at(header + 1).toStdString(), "  1.785714      1500  2545.264  3869.776       100    250000");
}

// A small fire's peak pyrolysis rate has more leading zeros than its field leaves room for beside
// seven significant digits: it keeps as many as fit.
TEST(SolverInputValues, AValueTooLongForItsFieldKeepsTheDigitsThatFit)
{
    ScopedLocale scoped(kComma);
    document::ProjectData project = test::FlatOffice();
    project.fire.txtFireArea = test::Typed("0.2");
    project.fire.txtFRArea = test::Typed("0.2");
    // 0.2 m² x 250 kW/m² / 0.8 / 17.5 MJ/kg = 0.003571429 kg/s; t1 = 300 s x 0.05^0.5; below 25 m²
    // dq1 = 1.10.
    const QStringList lines = Lines(ComposeSolverInput(project, test::Context()));
    const qsizetype header =
        lines.indexOf(QStringLiteral("    rmfmax  tplateau tendplate  tendfire rfirearea      RHRf"));
    ASSERT_GT(header, 0);
    EXPECT_EQ(lines.at(header + 1).toStdString(), "0.00357143  67.08204  1303.825  2383.058       0.2    250000");
}

} // namespace
} // namespace fyrel::run::test
