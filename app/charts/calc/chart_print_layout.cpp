/*
 * Works out where a printed chart and its legend stand on the page, and which lines the legend
 * carries. The geometry is plain arithmetic built up from the left margin, so the legend's
 * positions all rest on the picture width found first. The entries are taken from the captions the
 * last drawing left in the legend.
 */
#include "app/charts/calc/chart_print_layout.h"

#include "app/charts/calc/chart_numbers.h"

namespace fyrel::charts {

PrintGeometry ComputePrintGeometry(double pageWidth, double unitsPerCmX, double unitsPerCmY, double chartWidth,
                                   double chartHeight)
{
    PrintGeometry g;
    const double gap = kPrintGapCm * unitsPerCmX;
    g.left = kPrintLeftMarginCm * unitsPerCmX;
    g.top = kPrintTopMarginCm * unitsPerCmY;
    g.legendWidth = kPrintLegendWidthCm * unitsPerCmY;
    g.spacing = kPrintSpacingCm * unitsPerCmY;
    // The picture gets what the margin, gap and legend leave: at 100 units per cm both ways, a
    // page of 2100 gives 2100 - 150 - 50 - 350 = 1550.
    g.width = pageWidth - g.left - gap - g.legendWidth;
    g.height = chartWidth > 0 ? g.width * chartHeight / chartWidth : 0;
    g.legendLeft = g.left + g.width + g.spacing;
    g.textTop = g.top + 3 * g.spacing;
    g.labelX = g.left + g.width + 2 * g.spacing;
    g.valueX = g.left + g.width + 4 * g.spacing;
    return g;
}

std::vector<PrintLegendEntry> PrintLegendEntries(const ChartLegend& legend)
{
    using namespace label;
    const auto value = [&legend](int number, int unit) { return legend.Caption(number) + u' ' + legend.Caption(unit); };
    // The caption tells the two forms apart: DrawResultChart sets "Peak:", DrawFireChart "RHR:" or
    // "mf:".
    if (legend.Caption(kQuantity) == QLatin1String("Peak:")) {
        const std::optional<double> peak = ReadCaption(legend.Caption(kPeak));
        // A peak that does not read as a number is printed as it stands.
        const QString shown = peak ? FormatPattern(*peak, 3, false) : legend.Caption(kPeak);
        return {{legend.Caption(kQuantity), shown + u' ' + legend.Caption(kUnit)},
                {legend.Caption(kAt), value(kTime1, kMin1)}};
    }
    return {{legend.Caption(kQuantity), value(kPeak, kUnit)},
            {legend.Caption(kSteadyBegins), value(kTime1, kMin1)},
            {legend.Caption(kSteadyEnds), value(kTime2, kMin2)},
            {legend.Caption(kTotalTime), value(kTime3, kMin3)}};
}

} // namespace fyrel::charts
