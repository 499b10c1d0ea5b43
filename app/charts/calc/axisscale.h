#pragma once
// The range and major divisions of a chart axis: fixed ends as the drawing set them, the other
// ends chosen automatically from the data on round steps.

#include "app/charts/calc/chartmodel.h"

namespace fyrel::charts {

struct AxisRange {
    double minimum = 0;
    double maximum = 1;
    int divisions = 5;
    bool operator==(const AxisRange&) const = default;
};

// Round ends around [low, high] on a step of 1, 2 or 5 times a power of ten, about five steps
// apart. An axis of positive data starts at 0, one of negative data ends at 0, and empty or flat
// data at 0 give 0 to 1.
AxisRange AutoScale(double low, double high);

// The range an axis shows for the points of every series: the axis' fixed ends and divisions
// where it has them, the automatic scale elsewhere. `timeAxis` picks the times, else the values.
AxisRange ResolveAxis(const ChartModel& chart, const ChartAxis& axis, bool timeAxis);

} // namespace fyrel::charts
