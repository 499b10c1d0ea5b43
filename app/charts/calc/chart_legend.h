#pragma once
// The one-line legend under the chart page's chart (labels lblChart(0) to lblChart(13)), the hidden
// key values of the design fire and the report's peak texts. They belong to the main window, not
// to a chart: a chart drawn for the report updates them as one drawn on screen does.

#include <QString>

#include <array>

namespace fyrel::charts {

inline constexpr int kLegendLabels = 14;

// Label numbers, named by what they hold in the result charts and the fire-data charts.
namespace label {
inline constexpr int kPeak = 0;     // peak value
inline constexpr int kTime1 = 1;    // time of the peak, or the start of the steady state (min)
inline constexpr int kTime2 = 2;    // end of the steady state (min)
inline constexpr int kTime3 = 3;    // total fire time (min)
inline constexpr int kQuantity = 4; // "Peak:", "RHR:" or "mf:"
inline constexpr int kSteadyBegins = 5;
inline constexpr int kSteadyEnds = 6;
inline constexpr int kTotalTime = 7;
inline constexpr int kUnit = 8;
inline constexpr int kMin1 = 9;
inline constexpr int kMin2 = 10;
inline constexpr int kMin3 = 11;
inline constexpr int kDot = 12; // the dot over "mf" of a mass rate
inline constexpr int kAt = 13;
} // namespace label

struct ChartLegend {
    ChartLegend();

    std::array<QString, kLegendLabels> caption;
    std::array<bool, kLegendLabels> visible{};

    // gPeak and gAt: the peak of the last chart drawn and its time (min), as the legend shows them.
    QString gPeak;
    QString gAt;

    // lbltfire(1) to (3) (s) and lblrmfmax (kg/s): the key values of the last design fire.
    std::array<QString, 3> lbltfire;
    QString lblrmfmax;

    void Show(int index, bool shown) { visible.at(static_cast<std::size_t>(index)) = shown; }
    void Set(int index, const QString& text) { caption.at(static_cast<std::size_t>(index)) = text; }
    const QString& Caption(int index) const { return caption.at(static_cast<std::size_t>(index)); }
    bool Visible(int index) const { return visible.at(static_cast<std::size_t>(index)); }
};

} // namespace fyrel::charts
