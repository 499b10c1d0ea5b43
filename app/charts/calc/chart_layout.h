#pragma once
// The look of a chart after its series are set up and before its points are written: the screen
// look of the chart page's chart (fonts, footnote, plot area beside a legend as wide as the widest
// series name, title band, thin lines with square markers in the pair colours) and the report look
// (footnote and wide lines; everything else is the report chart's own design).

#include "app/charts/calc/chart_model.h"

#include <functional>

namespace fyrel::charts {

// The width of a text in a font, in twips.
using TextWidth = std::function<double(const QString& text, const ChartFont& font)>;

enum class ChartLook { Screen, Report };

// Pen widths of the two looks and the screen's marker size, in the chart's unit: the report's lines
// are 4.5 times as wide as the screen's.
inline constexpr double kScreenPenWidth = 20;
inline constexpr double kReportPenWidth = 90;
inline constexpr double kScreenMarkerSize = 60;
// Room in the legend beside the widest series name, for the line sample (twips).
inline constexpr double kLegendPadding = 510;

// "Analysis Name: " followed by the analysis name.
QString FootnoteText(const QString& analysisName);

// LayoutChart. The screen look measures the names that the series hold at the moment of the call.
void LayoutChart(ChartModel& chart, ChartLook look, const QString& analysisName, const TextWidth& textWidth);

// The report chart as it is stored before anything is drawn into it (21600 x 13500 twips).
ChartModel ReportChartDesign();

} // namespace fyrel::charts
