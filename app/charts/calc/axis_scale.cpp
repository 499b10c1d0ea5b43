/*
 * Turns the data of a chart into axis ends, a number of major divisions and the decimals of the
 * tick labels. ResolveAxis collects the extremes of the finite points, puts fixed ends in their
 * place and has AutoScale round the result outward on a step from NiceStep. It then writes the
 * fixed ends back over the rounded ones and settles the divisions. LabelDecimals works on a
 * finished range.
 */
#include "app/charts/calc/axis_scale.h"

#include "app/charts/calc/chart_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fyrel::charts {

namespace {

constexpr int kAutoDivisions = 5;
// How close to an automatic end the data may come, as a share of the range.
constexpr double kEndClearance = 1.0 / 50;
// How far a tick label may be from its tick, as a share of the step; and the most decimals.
constexpr double kLabelTolerance = 1.0 / 100;
constexpr int kMostDecimals = 6;

// The span must be above 0 for the logarithm. A span of 12 gives raw 2.4 and power 1, so the step
// is 5.
double NiceStep(double span)
{
    const double raw = span / kAutoDivisions;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        // The tolerance keeps a raw step that is a rounding error above a factor from jumping to
        // the next one.
        if (raw <= factor * power * (1.0 + 1e-9))
            return factor * power;
    }
    return 10.0 * power;
}

int DivisionsOf(double minimum, double maximum, double step)
{
    return std::max(1, static_cast<int>(std::lround((maximum - minimum) / step)));
}

// Divisions of a range with a fixed end: the largest round step (1, 2, 2.5 or 5 times a power of
// ten) that divides it into 4 to 13 equal parts, so that the labels stay round; 5 otherwise.
int FixedRangeDivisions(double span)
{
    constexpr int kFewest = 4;
    constexpr int kMost = 13;
    const double top = std::pow(10.0, std::ceil(std::log10(span)));
    // Powers and factors both descend, so the first match is the largest step. A span of 60 starts
    // at power 100, finds nothing, then at power 10 rejects 50, 25 and 20 (only 3 parts) and takes
    // 10 for 6 parts.
    for (double power = top; power >= top / 1000; power /= 10) {
        for (const double factor : {5.0, 2.5, 2.0, 1.0}) {
            const double parts = span / (factor * power);
            const double whole = std::round(parts);
            if (whole >= kFewest && whole <= kMost && std::fabs(parts - whole) < 1e-9 * whole) {
                return static_cast<int>(whole);
            }
        }
    }
    return kAutoDivisions;
}

} // namespace

AxisRange AutoScale(double low, double high, bool clearOfEnds)
{
    if (!std::isfinite(low) || !std::isfinite(high) || low > high)
        return {};
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (high - low <= 0.0)
        return {};
    const double step = NiceStep(high - low);
    AxisRange range;
    // The 1e-9 shifts absorb division error: a quotient of 3.0000000000001 would otherwise round
    // up to 4 and add an empty step.
    range.minimum = std::floor(low / step + 1e-9) * step;
    range.maximum = std::ceil(high / step - 1e-9) * step;
    if (clearOfEnds) {
        const double clearance = kEndClearance * (range.maximum - range.minimum);
        // An end resting at 0 because the data lie on the other side stays there. With data up to
        // 99 the step is 20 and the end 100; the gap of 1 is below the clearance of 2, so the end
        // moves to 120.
        if (high > 0.0 && range.maximum - high < clearance)
            range.maximum += step;
        if (low < 0.0 && low - range.minimum < clearance)
            range.minimum -= step;
    }
    range.divisions = DivisionsOf(range.minimum, range.maximum, step);
    return range;
}

AxisRange ResolveAxis(const ChartModel& chart, const ChartAxis& axis, bool timeAxis)
{
    // Reversed infinities stay reversed when no finite point turns up, which the test after the
    // loop detects.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    for (const ChartSeries& series : chart.series) {
        for (const ChartPoint& point : series.points) {
            const double v = timeAxis ? point.time : point.value;
            if (!std::isfinite(v))
                continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    if (low > high)
        low = high = 0.0;
    // Fixed ends go in before scaling so that the step suits the range really shown.
    if (axis.fixedMinimum)
        low = axis.minimum;
    if (axis.fixedMaximum)
        high = axis.maximum;
    if (low == 0.0 && high == 0.0 && axis.divisions == 0) {
        const double unit = std::pow(10.0, -DecimalsOfFormat(axis.labelFormat));
        return {0.0, kAutoDivisions * unit, kAutoDivisions};
    }
    AxisRange range = AutoScale(low, high, !timeAxis);
    if (axis.fixedMinimum)
        range.minimum = axis.minimum;
    if (axis.fixedMaximum)
        range.maximum = axis.maximum;
    // Reached when a fixed end lies beyond the data: a minimum fixed at 50 over data up to 30
    // makes AutoScale return 0 to 1, and the range becomes 50 to 51.
    if (!(range.maximum > range.minimum))
        range.maximum = range.minimum + 1.0;
    if (axis.divisions > 0) {
        range.divisions = axis.divisions;
    } else if (axis.fixedMinimum || axis.fixedMaximum) {
        // A fixed end need not lie on AutoScale's step, so its count of divisions no longer fits
        // and is worked out anew.
        range.divisions = FixedRangeDivisions(range.maximum - range.minimum);
    }
    return range;
}

int LabelDecimals(const AxisRange& range, int formatDecimals)
{
    const int divisions = std::max(range.divisions, 1);
    const double step = (range.maximum - range.minimum) / divisions;
    if (!(step > 0.0) || !std::isfinite(step))
        return std::max(formatDecimals, 0);
    // From 0 to 1 in 4 divisions the tick 0.25 would read 0 and then 0.3, both off by more than
    // 0.0025, so two decimals are returned.
    for (int decimals = std::max(formatDecimals, 0); decimals < kMostDecimals; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        bool readable = true;
        for (int i = 0; i <= divisions && readable; ++i) {
            const double tick = range.minimum + i * step;
            readable = std::fabs(std::round(tick * scale) / scale - tick) <= kLabelTolerance * step;
        }
        if (readable)
            return decimals;
    }
    return kMostDecimals;
}

} // namespace fyrel::charts
