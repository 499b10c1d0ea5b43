#pragma once
// The legend strip under the chart page's chart (picLegend): the labels lblChart(0) to
// lblChart(13) in their places, showing the captions and visibility that the drawing set, and the
// hidden holders of the design fire's key values.

#include "app/charts/calc/chart_legend.h"

#include <QFrame>

#include <array>

QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE

namespace fyrel::charts {

class LegendStrip final : public QFrame {
    Q_OBJECT

public:
    explicit LegendStrip(QWidget* parent = nullptr);

    void Show(const ChartLegend& legend);
    const QLabel& Label(int index) const { return *labels_.at(static_cast<std::size_t>(index)); }

private:
    std::array<QLabel*, kLegendLabels> labels_{};
    std::array<QLabel*, 4> holders_{}; // lbltfire(1) to (3), lblrmfmax
};

} // namespace fyrel::charts
