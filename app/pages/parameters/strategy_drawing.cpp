#include "app/pages/parameters/strategy_drawing.h"

#include <QPainter>
#include <QPainterPath>

namespace fyrel::pages {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 160;
// The interface of the two-zone drawings, as a fraction of the compartment's height from the top.
constexpr double kInterface = 0.45;

} // namespace

StrategyDrawing::StrategyDrawing(int strategy, QWidget* parent) : QWidget(parent), strategy_(strategy)
{
    setMinimumSize(kWidth, kHeight);
}

QSize StrategyDrawing::sizeHint() const
{
    return {kWidth, kHeight};
}

void StrategyDrawing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF room = QRectF(rect()).adjusted(20, 16, -20, -16);
    const bool twoZones = strategy_ != 3;
    const double interfaceY = room.top() + room.height() * kInterface;

    // The smoke: the upper layer, or the whole room filled as one zone.
    const QRectF smoke = twoZones ? QRectF(room.topLeft(), QPointF(room.right(), interfaceY)) : room;
    painter.fillRect(smoke, QColor(160, 160, 160, 110));

    // The fire on the floor with its plume rising into the smoke.
    const QPointF base(room.center().x(), room.bottom());
    QPainterPath flame;
    flame.moveTo(base + QPointF(-14, 0));
    flame.quadTo(base + QPointF(-10, -24), base + QPointF(0, -34));
    flame.quadTo(base + QPointF(10, -24), base + QPointF(14, 0));
    flame.closeSubpath();
    painter.fillPath(flame, QColor(230, 90, 20));
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    painter.drawLine(base + QPointF(-14, -30), QPointF(base.x() - 40, smoke.bottom()));
    painter.drawLine(base + QPointF(14, -30), QPointF(base.x() + 40, smoke.bottom()));

    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(room);
    if (twoZones) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(room.left(), interfaceY), QPointF(room.right(), interfaceY));
        painter.drawText(QRectF(room.left(), room.top(), room.width(), interfaceY - room.top()), Qt::AlignCenter,
                         QStringLiteral("Upper Layer"));
        painter.drawText(QRectF(room.left() + 6, interfaceY + 4, room.width() - 12, 20), Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("Lower Layer"));
    }
}

} // namespace fyrel::pages
