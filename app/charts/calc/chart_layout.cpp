#include "app/charts/calc/chart_layout.h"

#include <algorithm>
#include <cmath>

namespace fyrel::charts {

namespace {

// Pairs that the screen look styles and whose legend height it knows.
constexpr int kStyledPairs = 4;

// Half the height of the legend for a column count, or 0 when the count leaves it as it is.
double LegendHalfHeight(int columns)
{
    switch (columns) {
    case 2:
    case 4: return 360;
    case 6: return 480;
    case 8: return 600;
    default: return 0;
    }
}

void ScreenLayout(ChartModel& chart, const QString& analysisName, const TextWidth& textWidth)
{
    chart.titleFont.size = 12;
    chart.legendFont.size = 8;
    chart.footnoteFont.size = 8;
    chart.footnote = FootnoteText(analysisName);
    chart.axisTitleSize = 8;
    chart.axisLabelSize = 8;

    double widest = 0;
    for (const ChartSeries& series : chart.series) {
        widest = std::max(widest, std::round(textWidth(series.name, chart.legendFont)));
    }
    const double w = widest + kLegendPadding;
    const double width = chart.width;
    const double height = chart.height;

    chart.customLayout = true;
    chart.plotRect = {120, width - w, 180, height - 540};
    chart.x.title = QStringLiteral("Time [min]");

    chart.legendRect.left = width - w;
    chart.legendRect.right = width - 30;
    if (const double half = LegendHalfHeight(chart.ColumnCount()); half > 0) {
        chart.legendRect.bottom = height / 2 - half;
        chart.legendRect.top = height / 2 + half;
    }
    chart.footnoteRect = {240, width - w, 30, 270};
    chart.titleRect = {240, width - 1240, height - 600, height - 60};

    const int styled = std::min(static_cast<int>(chart.series.size()), kStyledPairs);
    for (int pair = 1; pair <= styled; ++pair) {
        SeriesStyle& style = chart.series[static_cast<std::size_t>(pair - 1)].style;
        style.penWidth = kScreenPenWidth;
        style.markersShown = true;
        style.markerSize = kScreenMarkerSize;
        style.markerPen = PairColor(pair);
        style.markerStyle = marker::kFilledSquare;
    }
}

} // namespace

QString FootnoteText(const QString& analysisName)
{
    return QStringLiteral("Analysis Name: ") + analysisName;
}

void LayoutChart(ChartModel& chart, ChartLook look, const QString& analysisName, const TextWidth& textWidth)
{
    if (look == ChartLook::Screen) {
        ScreenLayout(chart, analysisName, textWidth);
        return;
    }
    chart.footnote = FootnoteText(analysisName);
    for (ChartSeries& series : chart.series)
        series.style.penWidth = kReportPenWidth;
}

ChartModel ReportChartDesign()
{
    ChartModel chart;
    chart.width = 21600;
    chart.height = 13500;
    chart.footnote = QStringLiteral("Footnote");
    // The report shows this chart 16 cm wide, 0.42 of its own width, so its texts are drawn 2.4
    // times the size they are to be read at on paper: axes, legend and footnote at 8.4 points,
    // the title at 11.
    chart.titleFont = {QStringLiteral("Arial"), 26, 1, {}};
    chart.footnoteFont = {QStringLiteral("Arial"), 20, 0, {}};
    chart.legendFont = {QStringLiteral("Arial"), 20, 0, {}};
    chart.axisTitleSize = 20;
    chart.axisLabelSize = 20;
    // A fixed frame: the legend in a band on the right, wide enough for the longest series name,
    // title and footnote bands.
    constexpr double legendWidth = 5400;
    chart.customLayout = true;
    chart.plotRect = {200, chart.width - legendWidth, 640, chart.height - 900};
    chart.legendRect = {chart.width - legendWidth, chart.width - 100, chart.height / 2 - 1200, chart.height / 2 + 1200};
    chart.footnoteRect = {300, chart.width - legendWidth, 60, 600};
    chart.titleRect = {300, chart.width - 300, chart.height - 860, chart.height - 100};
    return chart;
}

} // namespace fyrel::charts
