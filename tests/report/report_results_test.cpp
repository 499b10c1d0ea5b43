// The RESULTS summary of the run log and the four figures: which lines of the log are quoted,
// which figures are drawn for which View items, and the peak texts under them.

#include "report_support.h"

#include "app/report/calc/report_sections.h"
#include "app/report/calc/run_log_summary.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fyrel::report::test {
namespace {

TEST(RunLogSummary, QuotesTheLastLineOfEachKind)
{
    const struct {
        const char* name;
        std::vector<std::string> log;
        RunLogSummary expected;
    } rows[] = {
        {"no line of interest", {" Height 3.2", "Problem DAT: none"}, {}},
        {"fire size kept as read, events trimmed",
         {"The maximum fire area (   20.00 m2) is    20.0 %: localised fire  ", "  All fire load is burning at 300.0 s  ",
          " Fully engulfed fire: 0.25 at 400.0 s"},
         {QStringLiteral("The maximum fire area (   20.00 m2) is    20.0 %: localised fire  "),
          QStringLiteral("All fire load is burning at 300.0 s"), QString(), QStringLiteral("Fully engulfed fire: 0.25 at 400.0 s")}},
        {"the last switch wins",
         {" Switch to one zone   500.0 C at 100.0 s", " Switch to one zone   600.0 C at 200.0 s"},
         {QString(), QString(), QStringLiteral("Switch to one zone   600.0 C at 200.0 s"), QString()}},
        {"a switch with an engulfed fire is a switch line only",
         {" Switch to one zone + Fully engulfed fire:   0.25 at 600.0 s"},
         {QString(), QString(), QStringLiteral("Switch to one zone + Fully engulfed fire:   0.25 at 600.0 s"), QString()}},
        {"the comparison is case-sensitive and at the start only",
         {" all fire load is burning", "  The maximum fire area", " fully engulfed", "x Switch to one zone"},
         {}},
        {"a line shorter than the width is taken whole", {"Fully", "All fire"},
         {QString(), QStringLiteral("All fire"), QString(), QStringLiteral("Fully")}},
        {"code-page text", {"The maximum fire area (  10.00 m\xB2)"},
         {QStringLiteral("The maximum fire area (  10.00 m²)"), QString(), QString(), QString()}},
    };
    for (const auto& row : rows) {
        const RunLogSummary summary = SummariseRunLog(row.log);
        EXPECT_EQ(summary.fireSize, row.expected.fireSize) << row.name;
        EXPECT_EQ(summary.allFire, row.expected.allFire) << row.name;
        EXPECT_EQ(summary.switchLine, row.expected.switchLine) << row.name;
        EXPECT_EQ(summary.engulfed, row.expected.engulfed) << row.name;
    }
}

TEST(ResultsSection, WrittenOnlyWhenTheRunLogExists)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.filePath(QStringLiteral("hall"));

    ReportDocument missing;
    ReportText out(missing);
    EXPECT_FALSE(WriteResultsSection(out, base + ".out").has_value());
    EXPECT_TRUE(missing.IsEmpty());

    // The engine names its log in capitals; the report finds it all the same.
    QFile log(base + ".OUT");
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write(" Height of the compartment 3.2\r\n");
    log.close();
    ReportDocument present;
    ReportText written(present);
    EXPECT_FALSE(WriteResultsSection(written, base + ".out").has_value());
    EXPECT_EQ(Markup(present), Lines(R"(
@none
<11><b>RESULTS</b></11>
|Fire Area: 

)"));
}

TEST(ReportFigures, EachFigureNeedsItsViewItems)
{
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
          QStringLiteral("Figure 3. Hot Zone and Steel Temperature"), QStringLiteral("Figure 4. Zones Interface Elevation")}},
        {"hot zone and steel only keep their number",
         {true, false, false, false, true, false},
         {{6, 11}},
         {QStringLiteral("Figure 3. Hot Zone and Steel Temperature")}},
        {"RHR data without computed RHR", {false, false, true, false, false, true}, {{7, 0}},
         {QStringLiteral("Figure 4. Zones Interface Elevation")}},
    };
    for (const auto& row : rows) {
        FakeCharts charts;
        ReportDocument document;
        ReportText out(document);
        QString peak = QStringLiteral("9");
        QString at = QStringLiteral("9");
        EXPECT_FALSE(WriteFigures(out, row.items, charts.Provider(), peak, at).has_value()) << row.name;
        std::vector<std::pair<int, int>> draws;
        for (const FigureRequest& r : charts.requests) {
            draws.emplace_back(r.chart, r.overlay);
            EXPECT_EQ(r.widthTwips, 21600) << row.name;
            EXPECT_EQ(r.heightTwips, 13500) << row.name;
        }
        EXPECT_EQ(draws, row.draws) << row.name;
        QStringList captions;
        for (const QString& line : Markup(document)) {
            if (line.startsWith(QStringLiteral("<b>|Figure"))) {
                captions << line.mid(4, line.size() - 8);
            }
        }
        EXPECT_EQ(captions, row.captions) << row.name;
    }
}

// A user fire table leaves the peak alone: figure 2 then starts from "0", not from figure 1's
// peak, and the peak texts the last draw leaves go back to the caller.
TEST(ReportFigures, RhrFigureStartsFromZeroAndThePeakFollowsTheDraws)
{
    FakeCharts charts;
    ReportDocument document;
    ReportText out(document);
    QString peak = QStringLiteral("12.5");
    QString at = QStringLiteral("3.0");
    const FigureItems items{true, true, true, true, false, false};
    ASSERT_FALSE(WriteFigures(out, items, charts.Provider(), peak, at).has_value());

    ASSERT_EQ(charts.requests.size(), 2U);
    EXPECT_EQ(charts.requests[0].peak, QStringLiteral("12.5"));
    EXPECT_EQ(charts.requests[1].peak, QStringLiteral("0"));
    EXPECT_EQ(charts.requests[1].at, QStringLiteral("0"));
    EXPECT_EQ(peak, QStringLiteral("0"));
    EXPECT_EQ(Markup(document), Lines(R"(
@none
[picture]
|Peak: P6+5 °C||At: A6+5 min

<b>|Figure 1. Hot and Cold Zone Temperature</b>
[picture]
|Peak: 0 MW||At: 0 min

<b>|Figure 2. RHR Data and Computed</b>

)"));
}

TEST(ReportFigures, AFailedDrawEndsTheFigures)
{
    int calls = 0;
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
    EXPECT_TRUE(document.IsEmpty());
}

} // namespace
} // namespace fyrel::report::test
