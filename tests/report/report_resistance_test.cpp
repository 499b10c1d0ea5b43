// FIRE RESISTANCE: the block of each analysis and the results in their three forms, with the
// worked values of the critical temperature and the fire resistance time.

#include "report_support.h"

#include "tests/platform/test_locales.h"
#include "app/report/calc/report_sections.h"
#include "app/steel/calc/steel_temperature_file.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fyrel::report::test {
namespace {

using platform::ScopedLocale;
using platform::test::kPoint;

// The section's lines after its heading and tab stops.
QStringList ResistanceLines(const ReportInput& input)
{
    ReportDocument document;
    ReportText out(document);
    WriteResistanceSection(out, input);
    QStringList lines = Markup(document);
    // The three lines dropped are the reset of the tab stops, the heading and the section's own
    // tab stops, which the last test of this file checks in full. If the section's opening grows
    // or shrinks, this number must follow, or the fixed positions used by the tests shift.
    return lines.mid(3);
}

// Builds an element whose check has run. The critical temperature is in °C and the resistance in
// seconds, so 945 is reported as 15.75 min. The texts of the inputs for the different analyses are
// filled at once, and the analysis number decides which of them the section prints.
ReportInput Element(int analysis, float critical, float resistance, int sectionClass = 2)
{
    ReportInput input;
    input.ResistanceDone = true;
    input.cboSteel = QStringLiteral("S 355");
    document::ElementPage& e = input.project.element;
    e.cboAnalysis = analysis;
    e.txtNfid = QStringLiteral("250");
    e.txtBLength = {QStringLiteral("300"), QStringLiteral("150")};
    e.txtMfid = QStringLiteral("80");
    // Typed with a comma although the tests run under the point locale: the section must repeat a
    // typed text as it stands, not parse and reformat it.
    e.txtPfid = QStringLiteral("5,5");
    e.txtSpan = QStringLiteral("6");
    e.txtk1 = QStringLiteral("0.7");
    e.txtk2 = QStringLiteral("1");
    e.cboElement = 0;
    input.steel = {critical, resistance, sectionClass};
    return input;
}

// The sign of the two results carries meaning, and each analysis reads it differently. The rows
// hold the limits where one form changes into another, each behind the full block of its analysis.
TEST(ResistanceSection, ResultsInTheirThreeForms)
{
    ScopedLocale locale(kPoint);
    const char* tension = R"(
|Element Submitted to Tension
|Nominal Steel Grade:|S 355
|Design effect of actions in fire situation
||N_{fi, d} = 250 kN

<11><b>RESULTS</b></11>
)";
    const char* compression = R"(
|Element Submitted to Compression
|Nominal Steel Grade:|S 355
|Design effect of actions in fire situation
||N_{fi, d} = 250 kN
|Fire Design Buckling Length
|Buckling Length About Major Axis  (y - y):|300 cm
|Buckling Length About Minor Axis  (z - z):|150 cm

<11><b>RESULTS</b></11>
)";
    // Unlike the other two blocks, this one has no empty line before the results heading, and its
    // subheadings are bold.
    const char* bending = R"(
|Element Submitted to Bending
|Nominal Steel Grade:|S 355
<b>|Design effect of actions in fire situation</b>
||M_{fi, d} = 80 kNm
<b>|Adaptation Factors</b>
||Non-uniform Temperature Across the Cross-Section:|{κ}_{1} = 0.7
||Non-uniform Temperature Along the Beam:|{κ}_{2} = 1
<11><b>RESULTS</b></11>
)";
    // Tension rounds and keeps the sign, so -30.5 gives -31. Compression drops the decimals, so
    // 551.9 gives 551, and a temperature of 0 or below means class 4, shown by its magnitude:
    // -552.4 gives 552. Bending differs at 0, which still counts as passed. A temperature of -1 in
    // compression is a marker for a load beyond the resistance, not a value to show. A negative
    // resistance is a lower bound: -600 s becomes 10.00 min at least.
    const struct {
        const char* name;
        ReportInput input;
        bool userMoment;
        const char* block;
        const char* results;
    } rows[] = {
        {"tension at the upper limit", Element(0, 1200.0F, 3600.0F), false, tension,
         "|Critical Temperature:|1200 °C\n||Fire Resistance:|60.00 min"},
        {"tension keeps a negative temperature's sign", Element(0, -30.5F, 600.0F), false, tension,
         "|Critical Temperature:|-31 °C\n||Fire Resistance:|10.00 min"},
        {"compression cut to whole degrees, not rounded", Element(1, 551.9F, 945.0F), false, compression,
         "|Critical Temperature:|551 °C\n||Fire Resistance:|15.75 min"},
        {"compression class 4 at the magnitude", Element(1, -552.4F, 945.0F), false, compression,
         "|Critical Temperature:|552 °C\n|Profile becomes class 4 at the critical temperature."},
        {"compression at 0 fails the test", Element(1, 0.0F, 945.0F), false, compression,
         "|Critical Temperature:|0 °C\n|Profile becomes class 4 at the critical temperature."},
        {"compression with a lower bound", Element(1, 500.0F, -600.0F), false, compression,
         "|Critical Temperature:|500 °C\n||Fire Resistance:|10.00 min at least"},
        {"bending at 0 passes the test", Element(2, 0.0F, 61.0F, 3), true, bending,
         "||Critical Temperature:|0 °C\n||Failure Mode:|Flexural Buckling\n||Class of the Cross Section in Fire:|3\n"
         "||Fire Resistance:|1.02 min"},
        {"bending class 4", Element(2, -480.0F, 61.0F), true, bending,
         "||Critical Temperature:|480 °C\n||Profile becomes class 4 at the critical temperature."},
        {"load beyond the resistance at 20 °C", Element(1, -1.0F, 945.0F), false, compression,
         "|The design effect exceeds the resistance at 20 °C."},
    };
    for (const auto& row : rows) {
        ReportInput input = row.input;
        // With the box set, the bending block shows the moment typed by the user; the loading test
        // below leaves it alone and gets the beam's loading instead.
        input.project.element.chkElement = row.userMoment ? 1 : 0;
        QStringList expected = Lines(row.block);
        // The results are split into lines because the comparison covers the whole list, and the
        // empty string at the end stands for the blank line that closes the section.
        expected << QString::fromUtf8(row.results).split(QLatin1Char('\n')) << QString();
        EXPECT_EQ(ResistanceLines(input), expected) << row.name;
    }
}

// The static system chosen also decides the symbol and unit of the load: a single load prints a
// capital P in kN, a distributed one a small p in kN/m.
TEST(ResistanceSection, BeamLoadingByStaticSystem)
{
    ScopedLocale locale(kPoint);
    const struct {
        const char* name;
        int cboElement;
        const char* lines;
    } rows[] = {
        {"single load", 0, R"(
||Plastic Redistribution of the Bending Moment
||Loading: Single Mid-Span Load - Simple Beam
||P_{fi, d} = 5,5 kN
||Span = 6 m
)"},
        {"distributed load", 7, R"(
||Plastic Redistribution of the Bending Moment
||Loading: Uniform Distributed Load - Continuous Beam (Intermediate Span)
||p_{fi, d} = 5,5 kN/m
||Span = 6 m
)"},
    };
    for (const auto& row : rows) {
        ReportInput input = Element(2, 500.0F, 600.0F);
        input.project.element.cboElement = row.cboElement;
        const QStringList lines = ResistanceLines(input);
        // After the bold heading of the design effects, before the adaptation factors.
        EXPECT_EQ(lines.mid(3, 4), Lines(row.lines)) << row.name;
        // Finding the next heading at 7 proves that the loading has exactly four lines.
        EXPECT_EQ(lines.at(7), QStringLiteral("<b>|Adaptation Factors</b>")) << row.name;
    }
}

// The second number of a diagram selects its kind: 0 end moments, 1 lateral loads, 2 both. The
// first selects the load, 0 distributed and 1 concentrated, and is printed only for kinds with
// lateral loads. The 99 in the first two rows must not appear, since the last moment belongs to
// the combined kind alone. An unknown kind leaves the label with nothing behind it.
TEST(ResistanceSection, MomentDiagramLinesByKind)
{
    ScopedLocale locale(kPoint);
    const struct {
        const char* name;
        document::MomentDiagram diagram;
        const char* lines;
    } rows[] = {
        {"end moments", {1, 0, 12.5F, -3.0F, 99.0F}, R"(
||Moment Diagram: End Moments
||M_{1} = 12.5 kNm
||M_{2} = -3 kNm
)"},
        {"lateral loads", {0, 1, 12.5F, -3.0F, 99.0F}, R"(
||Moment Diagram: Moments due to In-plane Lateral Loads
||Load: Distributed Load
)"},
        {"both", {1, 2, 12.5F, -3.0F, 0.1F}, R"(
||Moment Diagram: Moments due to In-plane Lateral Loads plus End Moments
||M_{1} = 12.5 kNm
||M_{2} = -3 kNm
||Load: Concentrated Load
||M_{Q} = 0.1 kNm
)"},
        {"unknown kind", {0, 5, 1.0F, 1.0F, 1.0F}, R"(
||Moment Diagram: 
)"},
    };
    for (const auto& row : rows) {
        ReportInput input = Element(3, 400.0F, 900.0F);
        input.project.element.txtNMfi = {QStringLiteral("150"), QStringLiteral("40"), QStringLiteral("10")};
        input.project.MomentDiagramY = row.diagram;
        // The diagram of the other axis stays the same in all rows, so only the block for My
        // varies.
        input.project.MomentDiagramZ = {0, 1, 0.0F, 0.0F, 0.0F};
        const QStringList lines = ResistanceLines(input);
        const QStringList expected = Lines(row.lines);
        const qsizetype y = lines.indexOf(QStringLiteral("|Equivalent uniform moment factors My"));
        ASSERT_GE(y, 0) << row.name;
        EXPECT_EQ(lines.mid(y + 1, expected.size()), expected) << row.name;
        // Without this check, surplus lines after the expected ones would go unnoticed, as the
        // slice above is only as long as the expectation.
        EXPECT_EQ(lines.at(y + 1 + expected.size()), QStringLiteral("|Equivalent uniform moment factors Mz"))
            << row.name;
        // The results of the combined check follow after an empty line, in the compression form.
        EXPECT_EQ(lines.mid(lines.size() - 5), Lines(R"(

<11><b>RESULTS</b></11>
|Critical Temperature:|400 °C
||Fire Resistance:|15.00 min

)")) << row.name;
    }
}

// The time found last stands only on the whole rows of the steel temperature file beside the
// project: without one, the reason stands where the number would.
TEST(ResistanceSection, NoTimeWithoutWholeSteelRows)
{
    ScopedLocale locale(kPoint);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ReportInput input = Element(0, 500.0F, 600.0F);
    // The folder ends in a separator, so the file's name can follow it directly.
    input.project.ProjectFolder = QDir::toNativeSeparators(folder.path() + QLatin1Char('/'));
    input.project.ProjectName = QStringLiteral("Hall");
    input.project.heating.optHeating = document::HeatingPage::kIso834;
    const std::filesystem::path stt = folder.filePath(QStringLiteral("Hall.stt")).toStdString();
    // The input is captured by reference and the section is written anew at each call, so every
    // call sees the file as it is on the disk at that moment. The closing blank line of the
    // section becomes the final line break of the joined text.
    const auto results = [&] {
        const QStringList lines = ResistanceLines(input);
        return lines.mid(lines.indexOf(QStringLiteral("<11><b>RESULTS</b></11>")) + 1).join(QLatin1Char('\n'));
    };

    // An empty text means that the file was written. The last row starts with 600, the same as the
    // resistance in the input, so the time is shown.
    ASSERT_EQ(steel::WriteSteelTemperatureFile(stt, false, {{0, 20, 20}, {300, 500, 200}, {600, 700, 510}}), "");
    EXPECT_EQ(results(), "|Critical Temperature:|500 °C\n||Fire Resistance:|10.00 min\n");

    // Cut to its header lines.
    const std::string whole = [&] {
        // The stream is closed when the lambda returns, before the same file is opened again for
        // truncation. Binary mode keeps the line endings as they were written.
        std::ifstream in(stt, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // The text searched for is the start of the first row, so only what stands before it is kept.
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the next call reads it.
    std::ofstream(stt, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.find("     0.0"));
    EXPECT_EQ(results(), "|Critical Temperature:|500 °C\n||The steel temperature file Hall.stt holds no row.\n");

    std::filesystem::remove(stt);
    // For an absent file the test pins only that no time is given and that the file is named,
    // leaving the rest of the wording free.
    const QString missing = results();
    EXPECT_FALSE(missing.contains(QStringLiteral("Fire Resistance:"))) << missing.toStdString();
    EXPECT_TRUE(missing.contains(QStringLiteral("Hall.stt"))) << missing.toStdString();
}

TEST(ResistanceSection, NothingUntilTheCheckHasRunAndOnlyTheHeadingWithoutAnalysis)
{
    ReportInput input = Element(0, 500.0F, 600.0F);
    input.ResistanceDone = false;
    ReportDocument none;
    ReportText out(none);
    WriteResistanceSection(out, input);
    // Before the check has run not even the heading may appear, although the element page is
    // filled in.
    EXPECT_TRUE(none.IsEmpty());

    input.ResistanceDone = true;
    // With -1 no analysis is chosen: the heading and tab stops are still written, followed by the
    // closing blank line.
    input.project.element.cboAnalysis = -1;
    ReportDocument heading;
    ReportText written(heading);
    WriteResistanceSection(written, input);
    // The whole document is compared here, because ResistanceLines would cut off the very lines
    // under test.
    EXPECT_EQ(Markup(heading), Lines(R"(
@none
<11><b>FIRE RESISTANCE</b></11>
@Resistance

)"));
}

} // namespace
} // namespace fyrel::report::test
