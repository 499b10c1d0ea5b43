#pragma once
// One chart model drawn with Qt Charts in a graphics scene of the model's size (twips / 15
// pixels): the series with their pens and markers, the two value axes, the legend, and the title
// and footnote in their bands. The screen's chart view shows the scene; the report's pictures and
// the printed page render it. It also answers which part of the chart lies under a point.

#include "app/charts/calc/chart_model.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPointF>

#include <functional>
#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
class QGraphicsItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QPainter;
class QValueAxis;
QT_END_NAMESPACE

namespace fyrel::charts {

// The part of the chart under a point, by the chart control's part codes.
struct ChartPart {
    static constexpr int kNone = 0;
    static constexpr int kSeries = 5;
    static constexpr int kPoint = 7;
    int code = kNone;
    int column = 0; // the series' first data column (1, 3, 5 ...)
    int row = 0;    // the data point's row (from 1)
};

class ChartScene final : public QGraphicsScene {
    Q_OBJECT

public:
    explicit ChartScene(QObject* parent = nullptr);

    // Draws the model anew; the scene takes the model's size.
    void Show(const ChartModel& model);
    const ChartModel& Model() const { return model_; }
    QSizeF PixelSize() const;

    // The part under a scene point: a data point within its marker (at least 4 pixels), else a
    // series line within 3 pixels, else nothing.
    ChartPart PartAt(const QPointF& point) const;
    // The scene position of a data point (column of its series, row from 1).
    QPointF PositionOf(int column, int row) const;

    // Paints the chart into `target` on a painter, scaled to fit and centred, on white.
    void Paint(QPainter& painter, const QRectF& target);

private:
    void BuildSeries();
    void ScaleAxes();
    void PlaceTexts();
    void BuildLegend();
    void SeparateOriginLabels();

    ChartModel model_;
    QChart* chart_ = nullptr;
    QValueAxis* timeAxis_ = nullptr;
    QValueAxis* valueAxis_ = nullptr;
    QGraphicsSimpleTextItem* title_ = nullptr;
    QGraphicsSimpleTextItem* footnote_ = nullptr;
    QGraphicsItem* legend_ = nullptr; // the series names with their line and marker
    std::vector<QLineSeries*> series_;
};

// A picture of a chart model of `size` pixels, the chart scaled to fit (offscreen-safe).
QImage RenderChartImage(const ChartModel& model, const QSize& size);

// Paints a chart into a rectangle of a painter, scaled to fit, as vectors on a vector device.
using ChartDrawing = std::function<void(QPainter& painter, const QRectF& target)>;

// The drawing of a copy of a chart model, laid out once and painted as often as asked.
ChartDrawing PaintedChart(const ChartModel& model);

} // namespace fyrel::charts
