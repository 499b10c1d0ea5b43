#pragma once
// The fire-data charts 1 (rate of heat release) and 2 (pyrolysis rate): the design fire or the user
// fire table drawn as one series of a chart, or laid over the chart shown, with the legend of the
// fire data (peak, steady state, total time), the design fire's key values and the report's peak.

#include "app/charts/calc/chart_layout.h"
#include "app/charts/calc/chart_legend.h"
#include "app/charts/calc/chart_model.h"
#include "app/pages/fire/calc/design_fire_curve.h"
#include "app/pages/fire/calc/user_fire_table.h"

#include <QString>

namespace fyrel::charts {

// What the fire page holds at the moment of the drawing.
struct FireChartInput {
    bool designFire = true;                                // optFireCurve(0): the design fire
    pages::fire::DesignFireInput design;                   // its inputs, as read from the page
    const pages::fire::UserFireTable* userTable = nullptr; // the working user fire table
    int userPoints = 0;                                    // UserFirePoints
    // A rectangular compartment whose length or depth is empty: "Floor area is nil!" is shown.
    bool floorAreaNil = false;
};

struct FireChartOutcome {
    // The design fire's inputs give no curve (the fire page's check keeps them out): nothing was
    // computed or drawn, and this says why.
    QString undefined;
    bool drawn = false;
};

// The drawing part of ChartLoad. A zero peak, an undefined design fire or an empty user table
// leave the chart as it was; the legend captions change all the same.
FireChartOutcome DrawFireChart(pages::fire::FireChartType type, bool addSerie, ChartLook look, ChartModel& target,
                               ChartLegend& legend, const FireChartInput& input, const QString& analysisName,
                               const TextWidth& textWidth);

} // namespace fyrel::charts
