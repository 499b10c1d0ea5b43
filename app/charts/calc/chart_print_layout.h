#pragma once
// The page of a printed chart: the chart picture from the left and top margins, as wide as the page
// less 5.5 cm and as high as the screen chart's proportions give, and beside it a framed legend
// with the peak (and for the fire data the steady state and total time) as the legend strip shows.

#include "app/charts/calc/chart_legend.h"

#include <QString>

#include <vector>

namespace fyrel::charts {

// Centimetres of the page layout.
inline constexpr double kPrintLeftMarginCm = 1.5;
inline constexpr double kPrintGapCm = 0.5;
inline constexpr double kPrintTopMarginCm = 1.25;
inline constexpr double kPrintLegendWidthCm = 3.5;
inline constexpr double kPrintSpacingCm = 0.1;

// Positions in printer units from the printable area's top-left corner.
struct PrintGeometry {
    double left = 0;        // L, the picture's left edge
    double top = 0;         // T, the picture's and the legend box's top edge
    double width = 0;       // W
    double height = 0;      // H
    double legendLeft = 0;  // L + W + S
    double legendWidth = 0; // B
    double spacing = 0;     // S
    double textTop = 0;     // T + 3 S, the first legend line
    double labelX = 0;      // L + W + 2 S
    double valueX = 0;      // L + W + 4 S
};

// `pageWidth` is the printable width; `unitsPerCmX` and `unitsPerCmY` convert centimetres into
// printer units across and down the page; the chart's proportion is chartWidth / chartHeight.
PrintGeometry ComputePrintGeometry(double pageWidth, double unitsPerCmX, double unitsPerCmY, double chartWidth,
                                   double chartHeight);

// One entry of the printed legend: a bold label line and a value line.
struct PrintLegendEntry {
    QString label;
    QString value;
    bool operator==(const PrintLegendEntry&) const = default;
};

// A result chart ("Peak:") prints its peak with three decimals (".000") and unit, then the time of
// the peak; a fire-data chart prints its peak, the steady-state begin and end and the total time as
// the legend shows them.
std::vector<PrintLegendEntry> PrintLegendEntries(const ChartLegend& legend);

} // namespace fyrel::charts
