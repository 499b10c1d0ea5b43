// The screen look of a chart: legend width from the widest series name, plot area, footnote and
// title bands, legend height by the number of series, line widths and markers.

#include "app/charts/calc/axis_scale.h"
#include "app/charts/calc/chart_layout.h"

#include <gtest/gtest.h>

namespace fyrel::charts::test {
namespace {

// Ten twips a character.
double TenPerCharacter(const QString& text, const ChartFont&)
{
    return 10.0 * static_cast<double>(text.size());
}

TEST(ChartLayout, LegendWidthAndHeight)
{
    struct Case {
        const char* name;
        std::vector<const char*> series;
        double legendWidth; // widest name + 510
        double halfHeight;  // 0: left as it was
    };
    const std::vector<Case> cases = {
        {"one series", {"Hot Zone"}, 80 + 510, 360},
        {"two series", {"Hot Zone", "Cold Zone"}, 90 + 510, 360},
        {"three series, long name in the middle", {"Steel", "Localised Fire Temperature", "Steel"}, 260 + 510, 480},
        {"four series", {"A", "B", "C", "D"}, 10 + 510, 600},
        {"five series leave the height", {"A", "B", "C", "D", "E"}, 10 + 510, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartModel chart;
        chart.legendRect = {0, 0, 1, 2};
        chart.SetColumnCount(2 * static_cast<int>(c.series.size()));
        for (std::size_t i = 0; i < c.series.size(); ++i)
            chart.series[i].name = QLatin1String(c.series[i]);
        LayoutChart(chart, ChartLook::Screen, QStringLiteral("Store"), TenPerCharacter);
        const double w = chart.width - c.legendWidth;
        EXPECT_EQ(chart.plotRect, (TwipRect{120, w, 180, chart.height - 540}));
        EXPECT_EQ(chart.footnoteRect, (TwipRect{240, w, 30, 270}));
        EXPECT_EQ(chart.titleRect, (TwipRect{240, chart.width - 1240, chart.height - 600, chart.height - 60}));
        EXPECT_EQ(chart.legendRect.left, w);
        EXPECT_EQ(chart.legendRect.right, chart.width - 30);
        if (c.halfHeight > 0) {
            EXPECT_EQ(chart.legendRect.bottom, chart.height / 2 - c.halfHeight);
            EXPECT_EQ(chart.legendRect.top, chart.height / 2 + c.halfHeight);
        } else {
            EXPECT_EQ(chart.legendRect.bottom, 1);
            EXPECT_EQ(chart.legendRect.top, 2);
        }
    }
}

TEST(ChartLayout, ScreenLookStylesTheFirstFourPairs)
{
    ChartModel chart;
    chart.SetColumnCount(10);
    for (ChartSeries& series : chart.series) {
        series.style.penWidth = 55;
        series.style.markerSize = 7;
        series.style.markerStyle = 3;
        series.style.markerFill = {9, 9, 9};
    }
    chart.titleFont.name = QStringLiteral("Courier");
    LayoutChart(chart, ChartLook::Screen, QString(), TenPerCharacter);
    EXPECT_EQ(chart.footnote, QStringLiteral("Analysis Name: "));
    EXPECT_EQ(chart.titleFont.size, 12);
    EXPECT_EQ(chart.titleFont.name, QStringLiteral("Courier")); // names chosen in the options stay
    EXPECT_EQ(chart.legendFont.size, 8);
    EXPECT_EQ(chart.x.title, QStringLiteral("Time [min]"));
    const std::vector<ChartColor> colours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 255, 255}};
    for (std::size_t i = 0; i < 4; ++i) {
        const SeriesStyle& style = chart.series[i].style;
        EXPECT_EQ(style.penWidth, 20) << "pair " << i + 1;
        EXPECT_TRUE(style.markersShown);
        EXPECT_EQ(style.markerSize, 60);
        EXPECT_EQ(style.markerStyle, marker::kFilledSquare);
        EXPECT_EQ(style.markerPen, colours[i]);
        EXPECT_EQ(style.markerFill, (ChartColor{9, 9, 9})); // fill colours stay
    }
    EXPECT_EQ(chart.series[4].style.penWidth, 55);
    EXPECT_EQ(chart.series[4].style.markerStyle, 3);
}

} // namespace
} // namespace fyrel::charts::test

namespace fyrel::charts::test {
namespace {

TEST(AxisScale, AutomaticAndFixedEnds)
{
    struct Case {
        const char* name;
        std::vector<double> values;
        bool fixedMaximum;
        double maximum;
        const char* format;
        AxisRange expected;
    };
    const std::vector<Case> cases = {
        {"positive data start at 0", {20, 410.5}, false, 0, "0", {0, 500, 5}},
        {"negative data end at 0", {-1.25, -0.4}, false, 0, "0", {-1.5, 0, 3}},
        {"a 15 MW plateau clear of the top", {0, 15}, false, 0, "0.0", {0, 20, 4}},
        {"data just below a round end", {0, 398}, false, 0, "0", {0, 500, 5}},
        {"a low just above a round end", {-0.995, 0}, false, 0, "0", {-1.2, 0, 6}},
        {"no rows: five whole steps", {0}, false, 0, "0", {0, 5, 5}},
        {"no rows: five steps of the last decimal", {0}, false, 0, "0.0", {0, 0.5, 5}},
        {"fire data to 26 MW in whole MW", {0, 25}, true, 26, "0.0", {0, 26, 13}},
        {"fire data to 1.8 kg/s in tenths", {0, 1.7857}, true, 1.8, "0.00", {0, 1.8, 9}},
        {"fire data to 2.1 kg/s: no round step", {0, 2.0}, true, 2.1, "0.00", {0, 2.1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartModel chart;
        chart.SetColumnCount(2);
        for (const double v : c.values)
            chart.series[0].points.push_back({0, v});
        chart.y.fixedMaximum = c.fixedMaximum;
        chart.y.maximum = c.maximum;
        chart.y.labelFormat = QLatin1String(c.format);
        const AxisRange range = ResolveAxis(chart, chart.y, false);
        EXPECT_NEAR(range.minimum, c.expected.minimum, 1e-9);
        EXPECT_NEAR(range.maximum, c.expected.maximum, 1e-9);
        EXPECT_EQ(range.divisions, c.expected.divisions);
    }
}

// The time axis ends where the data end: a curve ends there, it does not run along the edge.
TEST(AxisScale, TimeAxisEndsAtTheLastRoundTime)
{
    ChartModel chart;
    chart.SetColumnCount(2);
    chart.series[0].points = {{0, 1}, {60, 2}};
    EXPECT_EQ(ResolveAxis(chart, chart.x, true), (AxisRange{0, 60, 3}));
}

TEST(AxisScale, TickLabelsCarryTheDecimalsTheirStepNeeds)
{
    struct Case {
        const char* name;
        AxisRange range;
        int formatDecimals;
        int expected;
    };
    const std::vector<Case> cases = {
        {"0 to 2 min in halves", {0, 2, 4}, 0, 1},
        {"0 to 500 degrees in hundreds", {0, 500, 5}, 0, 0},
        {"the format's decimals stay", {0, 500, 5}, 2, 2},
        {"quarters", {0, 1, 4}, 0, 2},
        {"tenths of a kg/s", {0, 1.8, 9}, 2, 2},
        {"no rows at the format's last decimal", {0, 0.5, 5}, 1, 1},
        {"an elevation in five uneven steps", {0, 2.37, 5}, 1, 2},
        {"negative pressures", {-1.5, 0, 3}, 1, 1},
        {"a step below what six decimals show", {0, 1e-9, 5}, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LabelDecimals(c.range, c.formatDecimals), c.expected);
    }
}

} // namespace
} // namespace fyrel::charts::test
