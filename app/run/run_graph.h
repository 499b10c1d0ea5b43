#pragma once

#include <QWidget>

#include <array>

class QLabel;

namespace fyrel::run {

class RunGraphCanvas;

// The live graph of a zone run on the flow-chart page: the upper-layer temperature against time,
// one vertical bar per progress report, in the box "picGraph" with its axis labels "lblGraph(0)"
// to "lblGraph(10)" around it. The scale is fixed (ZoneRun's progress gives each bar in pixels:
// 36 s and 15 K a pixel); the labels mark every 30 minutes and every 300 °C. The bars stay after
// the run, until the next run, a new analysis or an opened one.
class RunGraph : public QWidget {
    Q_OBJECT

public:
    explicit RunGraph(QWidget* parent = nullptr);

    // A new analysis or an opened one: no bars, no labels.
    void ClearRunGraph();
    // The start of a run: no bars, the labels shown.
    void StartRun();
    // One report's bar: `x` pixels from the left edge, `height` pixels up from the bottom edge. A
    // later bar in the same column draws over the earlier one.
    void AddBar(int x, int height);

    // The box "picGraph".
    RunGraphCanvas* Canvas() const { return canvas_; }

private:
    RunGraphCanvas* canvas_;
    std::array<QLabel*, 11> labels_{};
};

} // namespace fyrel::run
