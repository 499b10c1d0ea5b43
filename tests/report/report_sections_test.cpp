// The whole report of the two example analyses, line by line with its attributes and tab stops,
// as the sections lay them down. The expected lines are written from the report's own rules, not
// from a run of the builder.

#include "report_support.h"
#include "tests/zone_rows.h"

#include "../document/project_examples.h"
#include "tests/platform/test_locales.h"
#include "app/report/calc/report_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fyrel::report::test {
namespace {

using platform::ScopedLocale;
using platform::test::kComma;
using platform::test::kPoint;

// Line-by-line comparison that names the first line that differs.
void ExpectLines(const QStringList& actual, const QStringList& expected)
{
    // The loop stays within the shorter list, so neither list is indexed past its end when the
    // lengths differ.
    const qsizetype common = std::min(actual.size(), expected.size());
    for (qsizetype i = 0; i < common; ++i) {
        // A fatal assertion in this void helper leaves the helper at the first difference, so one
        // inserted line does not report every line after it, while the calling test goes on. The
        // conversion to std::string makes the failure print the text itself, and the number in the
        // message counts from 1.
        ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
    }
    // Reached once the common lines agree, so what can still differ is the length. GoogleTest
    // evaluates the streamed message just on failure, which keeps the index valid: with unequal
    // sizes the longer list has an element at common, with equal sizes neither has. For 10 actual
    // and 12 expected lines the message quotes expected[10].
    EXPECT_EQ(actual.size(), expected.size())
        << "first extra line: " << (actual.size() > common ? actual[common] : expected[common]).toStdString();
}

// The parameters section of both examples, which differ only in the end of the calculation and
// the air entrainment model.
const char* const kParametersSection = R"(
<11><b>PARAMETERS</b></11>

<b>|Openings</b>
|Radiation Through Closed Openings:|0.8
|Bernoulli Coefficient:|0.7

<b>|Physical Characteristics of Compartment</b>
|Initial Temperature:|293 K
|Initial Pressure:|100000 Pa

<b>|Parameters of Wall Material</b>
|Convection Coefficient at the Hot Surface:|25 W/m²K
|Convection Coefficient at the Cold Surface:|9 W/m²K

<b>|Calculation Parameters</b>
|End of Calculation:|END sec
|Time Step for Printing Results:|60 sec
|Maximum Time Step for Calculation:|10 sec

|Air Entrained Model:|MODEL

<b>|Temperature Dependent Openings</b>
|All openings activated at:|400 °C

|Stepwise Variation
|Temperature|% of Total Openings
|[°C]|[%]
|20|10
|400|50
|500|100

|Linear Variation
|Temperature|% of Total Openings
|[°C]|[%]
|20|10
|400|50
|500|100

<b>|Time Dependent Openings</b>
|Time|% of Total Openings
|[sec]|[%]
|0|5
|1200|100

)";

const char* const kRectangularReport = R"(
@General
<15><b>Fyrel V 2.2.6 Report</b></15>
|Analysis Name:|<b>Bureau d'étude – étage 1</b>
|File Name:|FOLDER/hall.fyr
|Created: |14/03/2024 at 09:05

<11><b>ANALYSIS STRATEGY</b></11>
|Selected strategy:|Combination 2Zones - 1 Zone Model
|Transition criteria from 2 Zones to 1 Zone
|Upper Layer Temperature||{≥} 500°C
|Combustible in Upper Layer + U.L. Temperature|{≥} Combustible Ignition Temperature = 300 °C
|Interface Height||{≤} 0.2 Compartment Height
|Fire Area||{≥} 0.25 Floor Area

PARAMETERS
<11><b>COMPARTMENT</b></11>
|Form of Compartment:|Rectangular Floor
|Height:|3.2|m
|Depth:|12.5|m
|Length:|8|m
|Roof Type:|Flat Roof

<b>|DEFINITION OF ENCLOSURE BOUNDARIES</b>

<b>|Floor</b>
|Material (from inside to outside)|Thickness|Unit Mass|Conductivity|Specific Heat
||[cm]|[kg/m³]|[W/mK]|[J/kgK]
|Concrete|25|2300|1.6|900

<b>|Ceiling</b>
|Material (from inside to outside)|Thickness|Unit Mass|Conductivity|Specific Heat
||[cm]|[kg/m³]|[W/mK]|[J/kgK]
|Concrete|15|2300|1.6|900
|Mineral wool|10|100|0.04|840

<b>|Horizontal Openings</b>
@Groups
||Group 1|Group 2|Group 3
|Diameter|0.5 m|
|Nb of Openings|2|
|Variation|Linear|
@General

<b>|Wall 1</b>
|Material (from inside to outside)|Thickness|Unit Mass|Conductivity|Specific Heat
||[cm]|[kg/m³]|[W/mK]|[J/kgK]
|Concrete|20|2300|1.6|900

<i>|Openings</i>
@WallOpenings
|Sill Height|Soffit Height|Width|Variation|Adiabatic
|[m]|[m]|[m]
|0|2.1|0.9|Constant|no
@General

<b>|Wall 2</b>
|Material (from inside to outside)|Thickness|Unit Mass|Conductivity|Specific Heat
||[cm]|[kg/m³]|[W/mK]|[J/kgK]
|Concrete|20|2300|1.6|900

<b>|Wall 3</b>
|Material (from inside to outside)|Thickness|Unit Mass|Conductivity|Specific Heat
||[cm]|[kg/m³]|[W/mK]|[J/kgK]
|Concrete|20|2300|1.6|900

<i>|Openings</i>
@WallOpenings
|Sill Height|Soffit Height|Width|Variation|Adiabatic
|[m]|[m]|[m]
|1|2|3.5|Temp Dependent|yes
|1|2|1.25|Time Dependent|no
@General

<b>|Wall 4</b>
|Material (from inside to outside)|Thickness|Unit Mass|Conductivity|Specific Heat
||[cm]|[kg/m³]|[W/mK]|[J/kgK]
|Concrete|20|2300|1.6|900

<b>|Smoke Extractors</b>
|Height|Diameter|Volume|In/Out
|[m]|[m]|[m³/sec]
|3|0.4|1.2|out
|3|0.4|0.8|in

<11><b>FIRE</b></11>
|Fire Curve:|VESK Design Fire
|Maximum Fire Area:|100|m²
|Fire Elevation:|0|m
|Fuel Height:|0.5|m

@DesignFire
|Occupancy|Fire Growth|RHRf|Fire Load qf,k|Danger of Fire
||Rate|[kw/m²]|[MJ/m²]|Activation
|Office|Medium|250|511|1

@Measures
|Active Measures
|Description|Active|Value
|Automatic Water Extinguishing System|Yes|{δ}_{n,1} = 0.61
|Independent Water Supplies|1|{δ}_{n,2} = 0.87
|Automatic Fire Detection by Heat|No|{δ}_{n,3} = 1
|Automatic Fire Detection by Smoke|No
|Automatic Alarm Transmission to Fire Brigade|No|{δ}_{n,5} = 1
|Work Fire Brigade|No
|Off Site Fire Brigade|Yes|{δ}_{n,7} = 0.78
|Safe Access Routes|No|{δ}_{n, 8} = 1.5
|Staircases Under Overpressure in Fire Alarm|No
|Fire Fighting Devices|Yes|{δ}_{n, 9} = 1
|Smoke Exhaust System|No|{δ}_{n, 10} = 1.5
@General

|Fire Risk Area:|100|m²|{δ}_{q, 1}=  1.35
|Danger of Fire Activation:|||{δ}_{q, 2}=  1
|q_{f, d}= |514.0|MJ/m²

|Combustion Heat of Fuel:|17.5|MJ/kg
|Combustion Efficiency Factor:|0.8
|Combustion Model:|Extended fire duration

<11><b>RESULTS</b></11>
|Fire Area: The maximum fire area (  100.00 m2) is   100.0 % of the floor area: uniformly distributed fire load
|All fire load is burning                    at     420.0 s
|Switch to one zone + Fully engulfed fire:   0.25 at   600.0 s
[picture]
|Peak: P6+5 °C||At: A6+5 min

<b>|Figure 1. Hot and Cold Zone Temperature</b>
[picture]
|Peak: P1+4 MW||At: A1+4 min

<b>|Figure 2. RHR Data and Computed</b>
[picture]
|Peak: P6+11 °C||At: A6+11 min

<b>|Figure 3. Hot Zone and Steel Temperature</b>
[picture]
|h = P7+0 m||At: A7+0 min

<b>|Figure 4. Zones Interface Elevation</b>

<11><b>STEEL PROFILE</b></11>
@Profile
|Protected Section
|Catalog Profile:|HEA 200
|Exposed to Fire on:|4 sides
@Exposure
|Contour Encasement
|Protection Material:|Temperature Dependent Values
|Protection Thickness:|25 mm
|Material Name:|Board
|Temperature|Unit Mass|Specific Heat|Thermal Conductivity
|[°C]|[kg/m³]|[J/kgK]|[W/mK]
|20|300|1200|0.12
|400|300|1200|0.15
|800|300|1200|0.2

<11><b>HEATING</b></11>
|Profile heated by:|Maximum Between Hot Zone and Localised Fire Temperature
|Convection coefficient:|35 W/m²K
|Relative emissivity:|0.7
|Horizontal Distance Between Fire Axis and Profile:|5 m

<11><b>FIRE RESISTANCE</b></11>
@Resistance
|Element Submitted to Bending and Axial Compression
|Nominal Steel Grade:|S 275
<b>|Design effect of actions in fire situation</b>
||N_{fi, d} = 150 kN
||M_{y, fi, d} = 40.5 kNm
||M_{z, fi, d} = 10 kNm
<b>|Fire Design Buckling Length</b>
|Buckling Length About Major Axis  (y - y):|4 cm
|Buckling Length About Minor Axis  (z - z):|4 cm

<b>|Equivalent uniform moment factors</b>
|Equivalent uniform moment factors My
||Moment Diagram: End Moments
||M_{1} = 40.5 kNm
||M_{2} = -20 kNm
|Equivalent uniform moment factors Mz
||Moment Diagram: Moments due to In-plane Lateral Loads plus End Moments
||M_{1} = 10 kNm
||M_{2} = 5 kNm
||Load: Concentrated Load
||M_{Q} = 12.5 kNm

<11><b>RESULTS</b></11>
|Critical Temperature:|612 °C
||Fire Resistance:|20.57 min

)";

// An analysis without a run log, figures or a resistance check has no RESULTS, picture or FIRE
// RESISTANCE lines, and the one zone strategy lists no transition criteria. Both empty lines after
// the heating block are part of the expectation, because Lines() drops just the last line of the
// raw string.
const char* const kAnyShapeReport = R"(
@General
<15><b>Fyrel V 2.2.6 Report</b></15>
|Analysis Name:|<b>Lager 2° ²</b>
|File Name:|FOLDER/hall.fyr
|Created: |14/03/2024 at 09:05

<11><b>ANALYSIS STRATEGY</b></11>
|Selected strategy:|1 Zone Model

PARAMETERS
<11><b>COMPARTMENT</b></11>
|Form of Compartment:|Any Compartment
|Number of Walls:|4
|Floor Area:|60|m²
|Height:|3|m

<b>|DEFINITION OF ENCLOSURE BOUNDARIES</b>

<b>|Floor</b>
|Material (from inside to outside)|Thickness|Unit Mass|Conductivity|Specific Heat
||[cm]|[kg/m³]|[W/mK]|[J/kgK]
|Concrete|20|2300|1.6|900

<b>|Ceiling</b>
|Material (from inside to outside)|Thickness|Unit Mass|Conductivity|Specific Heat
||[cm]|[kg/m³]|[W/mK]|[J/kgK]
|Concrete|20|2300|1.6|900

<b>|Wall 1</b>
|Wall length: 10 m
|Material (from inside to outside)|Thickness|Unit Mass|Conductivity|Specific Heat
||[cm]|[kg/m³]|[W/mK]|[J/kgK]
|Brick|24|1800|0.8|840
|My plaster|1.5|1200|0.5|1000

<b>|Wall 2</b>
|Wall length: 6 m
|Material (from inside to outside)|Thickness|Unit Mass|Conductivity|Specific Heat
||[cm]|[kg/m³]|[W/mK]|[J/kgK]
|Brick|24|1800|0.8|840

<i>|Openings</i>
@WallOpenings
|Sill Height|Soffit Height|Width|Variation|Adiabatic
|[m]|[m]|[m]
|0|2|2.4|Constant|no
@General

<b>|Wall 3</b>
|Wall length: 10 m
|Material (from inside to outside)|Thickness|Unit Mass|Conductivity|Specific Heat
||[cm]|[kg/m³]|[W/mK]|[J/kgK]
|Brick|24|1800|0.8|840

<b>|Wall 4</b>
|Wall length: 6 m
|Material (from inside to outside)|Thickness|Unit Mass|Conductivity|Specific Heat
||[cm]|[kg/m³]|[W/mK]|[J/kgK]
|Brick|24|1800|0.8|840

<11><b>FIRE</b></11>
|Fire Curve:|User Defined Fire
|Maximum Fire Area:|60|m²
|Fire Elevation:|0.3|m
|Fuel Height:|0|m

@UserFire
|Point|Time|RHR|mf|Fire Area
||[sec]|[MW]|[kg/sec]|[m²]
|1|0|0|0|0
|2|60|0.5|0.0286|6
|3|300|2.5|0.1429|30
|4|1200|2.5|0.1429|60
|5|1800|0|0|60

@General
|Combustion Heat of Fuel:|20|MJ/kg
|Combustion Efficiency Factor:|0.8
|Combustion Model:|No combustion model


<11><b>STEEL PROFILE</b></11>
@Profile
|Unprotected Section
|Catalog Profile:|HEA 200
|Exposed to Fire on:|3 sides
@Exposure

<11><b>HEATING</b></11>
|Profile heated by:|ISO 834 Fire
|Convection coefficient:|25 W/m²K
|Relative emissivity:|0.7


)";

// The expected report with the project's folder, and its parameters section in place of the
// line "PARAMETERS".
QStringList ExpectedReport(const char* text, const QString& folder, const char* end, const char* model)
{
    QStringList lines = Lines(text);
    for (QString& line : lines) {
        // The path is known at run time alone, since QTemporaryDir makes up the folder's name.
        line.replace(QStringLiteral("FOLDER"), folder);
    }
    // The parameters are filled in as a separate list before they are merged, so a folder path
    // that happens to contain END or MODEL is left as it is.
    QStringList parameters = Lines(kParametersSection);
    for (QString& line : parameters) {
        // The replacement is case-sensitive, so the labels "End of Calculation:" and "Air
        // Entrained Model:" keep their words while "END sec" becomes, for example, "7200 sec".
        line.replace(QStringLiteral("END"), QString::fromLatin1(end))
            .replace(QStringLiteral("MODEL"), QString::fromLatin1(model));
    }
    // indexOf compares whole entries, so a marked-up heading that merely contains the word does
    // not match. The text passed in must hold the bare line: without it the index would be -1, and
    // the removal and the insertions below rely on a real position.
    const qsizetype at = lines.indexOf(QStringLiteral("PARAMETERS"));
    lines.remove(at);
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        // Line i goes to at + i, which keeps the section in order and pushes the COMPARTMENT
        // heading behind it. The section's own trailing empty line separates the two.
        lines.insert(at + i, parameters[i]);
    }
    return lines;
}

// Builds the long form of the report: a run log, zone and steel rows beside the project, the
// figure flags set and a finished resistance check. The files have to be in place before
// CreateReport() is called.
TEST(ReportSections, RectangularDesignFireWithResultsFiguresAndResistance)
{
    // The expected lines are written with a decimal point, as in "0.04" and "20.57 min", so the
    // locale is set before anything is read or formatted.
    ScopedLocale locale(kPoint);
    // QTemporaryDir deletes its folder when it is destroyed, so it is declared ahead of the report
    // and outlives the CreateReport() call that needs the files in it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The base name must match the ProjectName "hall" that ReadProjectFixture() sets. Three of the
    // five log lines are expected in RESULTS, without their leading blank; the maximum fire area
    // line gains the label "Fire Area:", while the height line and the plain switch at 550.0 s
    // must stay out.
    ASSERT_TRUE(document::test::WriteBytes(
        folder.filePath(QStringLiteral("hall.OUT")),
        " Height of the compartment    3.20\r\n"
        "The maximum fire area (  100.00 m2) is   100.0 % of the floor area: uniformly distributed fire load\r\n"
        " All fire load is burning                    at     420.0 s\r\n"
        " Switch to one zone    500.0 C at     550.0 s\r\n"
        " Switch to one zone + Fully engulfed fire:   0.25 at   600.0 s\r\n"));
    // The rows of the run that heated the member, which its fire resistance stands on.
    ASSERT_TRUE(document::test::WriteBytes(
        folder.filePath(QStringLiteral("hall.pri")),
        QByteArray::fromStdString("header\r\nheader\r\n" + fyrel::test::ZoneRows({0, 7200}))));
    ReportInput input = InputFor(ReadProjectFixture(QStringLiteral("rect_design_fire.fyr"), folder.path()));
    input.figures = {true, true, true, true, true, true};
    // Must follow the fixture read, because the file's path is put together from the folder and
    // name stored in the project.
    ASSERT_TRUE(WriteWholeSteelRows(input.project));
    input.ResistanceDone = true;
    // The expected lines follow from these numbers: 612.34 is shown as 612 °C, and 1234 s / 60 =
    // 20.566… as 20.57 min.
    input.steel = {612.34F, 1234.0F, 2};
    // Kept as a named object because its provider writes the requests back into it.
    FakeCharts charts;

    ReportDocument document;
    const ReportOutcome outcome = CreateReport(document, input, charts.Provider());

    // Not a fatal check, so after a failed outcome the line comparison still runs and shows how
    // far the report got.
    EXPECT_TRUE(outcome.Succeeded()) << outcome.message.toStdString();
    // The end of the calculation and the air entrainment model are passed in because the two
    // fixtures differ there.
    ExpectLines(Markup(document), ExpectedReport(kRectangularReport, folder.path(), "7200", "Heskestad"));
}

// The counterpart to the long report: nothing but the fixture is read, no file is written beside
// it, and the figures, the resistance flag and the steel result stay as InputFor() leaves them.
TEST(ReportSections, AnyShapeUserFireEndsWithHeatingWithoutRunLogOrCheck)
{
    ScopedLocale locale(kPoint);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ReportInput input = InputFor(ReadProjectFixture(QStringLiteral("any_user_fire.fyr"), folder.path()));
    FakeCharts charts;

    ReportDocument document;
    const ReportOutcome outcome = CreateReport(document, input, charts.Provider());

    EXPECT_TRUE(outcome.Succeeded()) << outcome.message.toStdString();
    // With no figure asked for, the chart layer must not be called at all. The missing pictures in
    // the text alone would not show a needless call.
    EXPECT_TRUE(charts.requests.empty());
    ExpectLines(Markup(document), ExpectedReport(kAnyShapeReport, folder.path(), "3600", "Zukoski"));
}

// Under a comma locale typed texts keep what the user typed, and every value the report or a page
// derives shows the comma.
TEST(ReportSections, NumbersFollowTheUsersDecimalSeparator)
{
    ScopedLocale locale(kComma);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The same fixture as the long report, so a difference in the numbers comes from the locale or
    // from the fields set below.
    ReportInput input = InputFor(ReadProjectFixture(QStringLiteral("rect_design_fire.fyr"), folder.path()));
    // Heated by a nominal curve: the steel rows beside it are all its fire resistance stands on.
    input.project.heating.optHeating = document::HeatingPage::kIso834;
    ASSERT_TRUE(WriteWholeSteelRows(input.project));
    // Without this flag the input stays as InputFor() makes it, and the last three rows of the
    // table need the FIRE RESISTANCE section.
    input.ResistanceDone = true;
    input.project.element.cboAnalysis = 1;
    // Given with a comma, as a user of this locale types it, and expected back unchanged in "5,5
    // kN".
    input.project.element.txtNfid = QStringLiteral("5,5");
    // 551.9 tells cutting from rounding: the report must show 551, where rounding would give 552.
    // The 612.34 of the long report could not tell the two apart. The time gives 945 / 60 = 15,75
    // min.
    input.steel = {551.9F, 945.0F, 1};

    ReportDocument document;
    // The provider points into the temporary FakeCharts, which lives until the end of this full
    // expression and so outlasts the call. Storing the provider in a variable first would leave it
    // pointing at a destroyed object.
    CreateReport(document, input, FakeCharts().Provider());
    const QStringList lines = Markup(document);

    // Each line is a complete entry of Markup(), not a fragment, so tabs count too: the diameter
    // row ends with "|".
    const struct {
        const char* name;
        const char* line;
    } rows[] = {
        {"typed dimension", "|Height:|3,2|m"},
        {"stored conductivity", "|Mineral wool|10|100|0,04|840"},
        {"stored opening width", "|1|2|1,25|Time Dependent|no"},
        {"horizontal diameter typed", "|Diameter|0,5 m|"},
        {"factor label", "|Off Site Fire Brigade|Yes|{δ}_{n,7} = 0,78"},
        {"δq,1 of the page", "|Fire Risk Area:|100|m²|{δ}_{q, 1}=  1,35"},
        {"design fire load of the page", "|q_{f, d}= |514,0|MJ/m²"},
        {"typed axial force", "||N_{fi, d} = 5,5 kN"},
        {"critical temperature cut to whole degrees", "|Critical Temperature:|551 °C"},
        {"fire resistance in minutes", "||Fire Resistance:|15,75 min"},
    };
    for (const auto& row : rows) {
        // contains() needs an entry equal to the whole line. A missing row does not end the loop,
        // so one run reports every separator that is wrong, by its name. The texts hold δ and ²,
        // hence the UTF-8 conversion.
        EXPECT_TRUE(lines.contains(QString::fromUtf8(row.line))) << row.name << ": " << row.line;
    }
}

} // namespace
} // namespace fyrel::report::test
