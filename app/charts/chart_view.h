#pragma once
// The chart control on a window: a view of one chart scene at the model's size, which reports the
// mouse moving over it and its buttons in scene coordinates.

#include "app/charts/chart_scene.h"

#include <QGraphicsView>

namespace fyrel::charts {

class ChartView final : public QGraphicsView {
    Q_OBJECT

public:
    explicit ChartView(QWidget* parent = nullptr);

    // Draws the model anew at its size.
    void Show(const ChartModel& model);
    ChartScene& Scene() { return scene_; }
    const ChartScene& Scene() const { return scene_; }

signals:
    void MouseMoved(QPointF scenePoint);
    void MouseReleased(Qt::MouseButton button, QPointF scenePoint, QPoint globalPoint);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The chart's tooltip is the view's own text (set as the mouse moves), not an item's.
    bool viewportEvent(QEvent* event) override;

private:
    ChartScene scene_;
};

} // namespace fyrel::charts
