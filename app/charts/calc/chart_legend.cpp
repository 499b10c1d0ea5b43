/*
 * Gives a new legend its starting captions and placeholder key values.
 */
#include "app/charts/calc/chart_legend.h"

namespace fyrel::charts {

// Captions are placed by position and must keep to the label numbers: entry 5 is kSteadyBegins,
// entry 13 is kAt. gPeak and gAt start empty.
ChartLegend::ChartLegend()
    : caption{QString(),
              QString(),
              QString(),
              QString(),
              QStringLiteral("lblChart(4)"),
              QStringLiteral("Steady State Begins:"),
              QStringLiteral("Steady State Ends:"),
              QStringLiteral("Total Time:"),
              QStringLiteral("lblChart(8)"),
              QStringLiteral("min"),
              QStringLiteral("min"),
              QStringLiteral("min"),
              QStringLiteral("."),
              QStringLiteral("At:")},
      lbltfire{QStringLiteral("lbltplateau"), QStringLiteral("lbltendplateau"), QStringLiteral("lbltendfire")},
      lblrmfmax(QStringLiteral("lblrmfmax"))
{
    // The member's own initialiser leaves all labels hidden; this shows them.
    visible.fill(true);
}

} // namespace fyrel::charts
