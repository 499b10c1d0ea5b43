#pragma once
// The range and major divisions of a chart axis: fixed ends as the drawing set them, the other
// ends chosen automatically from the data on round steps.

#include "app/charts/calc/chart_model.h"

namespace fyrel::charts {

struct AxisRange {
    double minimum = 0;
    double maximum = 1;
    int divisions = 5;
    bool operator==(const AxisRange&) const = default;
};

// Round ends around [low, high] on a step of 1, 2 or 5 times a power of ten, about five steps
// apart. An axis of positive data starts at 0, one of negative data ends at 0, and empty or flat
// data at 0 give 0 to 1. With `clearOfEnds` an end that the data reach (or come within a fiftieth
// of the range of) moves out by one step, so that a curve along it is not cut by the plot's edge.
AxisRange AutoScale(double low, double high, bool clearOfEnds = false);

// The range an axis shows for the points of every series: the axis' fixed ends and divisions
// where it has them, the automatic scale elsewhere (values kept clear of the ends they would
// touch). `timeAxis` picks the times, else the values. Data without any spread at 0 (a result
// file without rows) show five steps of the label format's last decimal: a clean empty chart.
AxisRange ResolveAxis(const ChartModel& chart, const ChartAxis& axis, bool timeAxis);

// The decimals of an axis' tick labels: the label format's, or as many more as the step needs so
// that every label reads its tick within a hundredth of a step (0 to 2 in steps of 0.5 reads
// "0.0 0.5 1.0 1.5 2.0", not "0 1 1 2 2").
int LabelDecimals(const AxisRange& range, int formatDecimals);

} // namespace fyrel::charts
