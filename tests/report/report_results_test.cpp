// The RESULTS summary of the run log and the four figures: which lines of the log are quoted,
// which figures are drawn for which View items, and the peak texts under them.

#include "report_support.h"

#include "../document/project_examples.h"

#include "app/report/calc/report_sections.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fyrel::report::test {
namespace {

TEST(ResultsSection, QuotesTheLastLineOfEachKindOfTheRunLog)
{
    // The events come out in a fixed order, not that of the log: the second row logs the engulfed
    // fire first but reports it last. That row's fire size line keeps its trailing blanks, while
    // the events lose theirs. The byte B2 is the superscript two of Latin-1, so the log must not
    // be read as UTF-8. In the last row the combined line replaces the earlier switch and is not
    // quoted again as an engulfed fire.
    const struct {
        const char* name;
        const char* log;
        const char* section;
    } rows[] = {
        {"no line of interest: the fire area label alone", " Height 3.2\r\n Problem DAT: none\r\n", R"(
<11><b>RESULTS</b></11>
|Fire Area: 
)"},
        {"fire size as read, events trimmed, in their order",
         " Fully engulfed fire: 0.25 at 400.0 s\r\n  All fire load is burning at 300.0 s  \r\n"
         "The maximum fire area (   20.00 m\xB2) is 20.0 %: localised fire  \r\n",
         R"(
<11><b>RESULTS</b></11>
|Fire Area: The maximum fire area (   20.00 m²) is 20.0 %: localised fire  
|All fire load is burning at 300.0 s
|Fully engulfed fire: 0.25 at 400.0 s
)"},
        {"the last switch wins, and a switch with an engulfed fire is a switch line",
         " Switch to one zone   500.0 C at 100.0 s\n Switch to one zone + Fully engulfed fire:   0.25 at 600.0 s\n",
         R"(
<11><b>RESULTS</b></11>
|Fire Area: 
|Switch to one zone + Fully engulfed fire:   0.25 at 600.0 s
)"},
    };
    for (const auto& row : rows) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // The base path has no extension; the section adds it to find the log.
        const QString base = folder.filePath(QStringLiteral("hall"));
        // The engine names its log in capitals; the report finds it all the same.
        ASSERT_TRUE(document::test::WriteBytes(base + ".OUT", row.log)) << row.name;
        ReportDocument document;
        ReportText out(document);
        EXPECT_FALSE(WriteResultsSection(out, base, {}).has_value()) << row.name;
        // The tab stop reset before the heading and the blank line after the last quote are the
        // same for every row, so they are added here instead of in the table.
        QStringList expected = QStringList{QStringLiteral("@none")} + Lines(row.section);
        expected << QString();
        EXPECT_EQ(Markup(document), expected) << row.name;
    }
}

// A run log that does not exist is no error: the section returns without one and leaves the
// document empty, without even the heading.
TEST(ResultsSection, NothingWithoutARunLog)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ReportDocument document;
    ReportText out(document);
    EXPECT_FALSE(WriteResultsSection(out, folder.filePath(QStringLiteral("hall")), {}).has_value());
    EXPECT_TRUE(document.IsEmpty());
}

TEST(ReportFigures, EachFigureNeedsItsViewItems)
{
    // The flags stand for hot zone, cold zone, RHR data, computed RHR, steel and interface, in
    // that order. Figures 1, 2 and 3 need two items each, figure 4 only the last. Numbers belong
    // to the figures and are not counted up, so hot zone and steel alone give figure 3 without a
    // figure 1 or 2.
    const struct {
        const char* name;
        FigureItems items;
        std::vector<std::pair<int, int>> draws; // chart, overlay
        QStringList captions;
    } rows[] = {
        {"none enabled", {}, {}, {}},
        {"all enabled",
         {true, true, true, true, true, true},
         {{6, 5}, {1, 4}, {6, 11}, {7, 0}},
         {QStringLiteral("Figure 1. Hot and Cold Zone Temperature"), QStringLiteral("Figure 2. RHR Data and Computed"),
          QStringLiteral("Figure 3. Hot Zone and Steel Temperature"),
          QStringLiteral("Figure 4. Zones Interface Elevation")}},
        {"hot zone and steel only keep their number",
         {true, false, false, false, true, false},
         {{6, 11}},
         {QStringLiteral("Figure 3. Hot Zone and Steel Temperature")}},
        {"RHR data without computed RHR",
         {false, false, true, false, false, true},
         {{7, 0}},
         {QStringLiteral("Figure 4. Zones Interface Elevation")}},
    };
    for (const auto& row : rows) {
        FakeCharts charts;
        ReportDocument document;
        ReportText out(document);
        // The peak texts are passed in and overwritten by the draws; their starting value plays no
        // part in this test.
        QString peak = QStringLiteral("9");
        QString at = QStringLiteral("9");
        EXPECT_FALSE(WriteFigures(out, row.items, charts.Provider(), peak, at).has_value()) << row.name;
        std::vector<std::pair<int, int>> draws;
        for (const FigureRequest& r : charts.requests) {
            draws.emplace_back(r.chart, r.overlay);
            // At 1440 twips an inch, 9072 by 5670 is 16 cm by 10 cm.
            EXPECT_EQ(r.widthTwips, 9072) << row.name;
            EXPECT_EQ(r.heightTwips, 5670) << row.name;
        }
        EXPECT_EQ(draws, row.draws) << row.name;
        QStringList captions;
        for (const QString& line : Markup(document)) {
            if (line.startsWith(QStringLiteral("<b>|Figure"))) {
                // Cuts the four characters of the opening tag and tab, and the four of the closing
                // tag, hence the length less 8.
                captions << line.mid(4, line.size() - 8);
            }
        }
        EXPECT_EQ(captions, row.captions) << row.name;
    }
}

// Figure 2 starts from "0", not from figure 1's peak, and its line shows what its draws leave;
// the peak texts of the last draw go back to the caller.
TEST(ReportFigures, RhrFigureStartsFromZeroAndThePeakFollowsTheDraws)
{
    FakeCharts charts;
    ReportDocument document;
    ReportText out(document);
    QString peak = QStringLiteral("12.5");
    QString at = QStringLiteral("3.0");
    // Steel and interface are off, so figure 2 is the last draw and its peak texts are the ones
    // returned.
    const FigureItems items{true, true, true, true, false, false};
    ASSERT_FALSE(WriteFigures(out, items, charts.Provider(), peak, at).has_value());

    // The requests are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(charts.requests.size(), 2U);
    // The first figure hands the caller's text on to the chart. The fake chart answers with its
    // chart and overlay numbers, so P6+5 under figure 1 shows that the line is written from the
    // answer, after the draw.
    EXPECT_EQ(charts.requests[0].peak, QStringLiteral("12.5"));
    EXPECT_EQ(charts.requests[1].peak, QStringLiteral("0"));
    EXPECT_EQ(charts.requests[1].at, QStringLiteral("0"));
    EXPECT_EQ(peak, QStringLiteral("P1+4"));
    EXPECT_EQ(at, QStringLiteral("A1+4"));
    EXPECT_EQ(Markup(document), Lines(R"(
@none
[picture]
|Peak: P6+5 °C||At: A6+5 min

<b>|Figure 1. Hot and Cold Zone Temperature</b>
[picture]
|Peak: P1+4 MW||At: A1+4 min

<b>|Figure 2. RHR Data and Computed</b>

)"));
}

TEST(ReportFigures, AFailedDrawEndsTheFigures)
{
    int calls = 0;
    // The provider reports the failure in the picture it returns and counts its calls, which shows
    // whether a further figure was tried.
    const FigureProvider failing = [&](const FigureRequest&) {
        ++calls;
        FigurePicture picture;
        picture.error = document::RunTimeError{481, QStringLiteral("Invalid picture")};
        return picture;
    };
    ReportDocument document;
    ReportText out(document);
    QString peak;
    QString at;
    const auto error = WriteFigures(out, FigureItems{true, true, true, true, true, true}, failing, peak, at);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, 481);
    EXPECT_EQ(calls, 1);
    // The first figure failed before anything was written for it, so no caption or peak line is
    // left behind without a picture.
    EXPECT_TRUE(document.IsEmpty());
}

} // namespace
} // namespace fyrel::report::test
