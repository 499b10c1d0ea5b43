#include "app/charts/chart_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace fyrel::charts {

ChartView::ChartView(QWidget* parent) : QGraphicsView(parent)
{
    setScene(&scene_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::Antialiasing);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
}

void ChartView::Show(const ChartModel& model)
{
    scene_.Show(model);
    const QSizeF size = scene_.PixelSize();
    setFixedSize(qRound(size.width()), qRound(size.height()));
}

void ChartView::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMoved(mapToScene(event->position().toPoint()));
    QGraphicsView::mouseMoveEvent(event);
}

void ChartView::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseReleased(event->button(), mapToScene(event->position().toPoint()), event->globalPosition().toPoint());
    QGraphicsView::mouseReleaseEvent(event);
}

bool ChartView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QGraphicsView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (toolTip().isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), toolTip(), this);
    }
    return true;
}

} // namespace fyrel::charts
