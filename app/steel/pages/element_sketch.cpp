#include "app/steel/pages/element_sketch.h"

#include "app/steel/pages/steel_page_widgets.h"

#include <QPainter>
#include <QPainterPath>

namespace fyrel::steel {

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 130;
constexpr int kLeft = 30;
constexpr int kRight = 210;
constexpr int kBeam = 70; // height of the beam axis

// A pinned support (triangle) or a roller (triangle on a line) under the beam at x.
void Support(QPainter& painter, double x, bool roller)
{
    painter.drawPolygon(QPolygonF({QPointF(x, kBeam), QPointF(x - 8, kBeam + 14), QPointF(x + 8, kBeam + 14)}));
    if (roller)
        painter.drawLine(QPointF(x - 10, kBeam + 18), QPointF(x + 10, kBeam + 18));
}

// A fixed end (wall with hatching) at x.
void Clamp(QPainter& painter, double x)
{
    painter.drawLine(QPointF(x, kBeam - 20), QPointF(x, kBeam + 20));
    for (int y = -20; y < 20; y += 6)
        painter.drawLine(QPointF(x, kBeam + y), QPointF(x - 6, kBeam + y + 6));
}

void PointLoad(QPainter& painter, double x)
{
    DrawArrow(painter, QPointF(x, kBeam - 40), QPointF(x, kBeam - 2));
}

void DistributedLoad(QPainter& painter, double from, double to)
{
    painter.drawLine(QPointF(from, kBeam - 25), QPointF(to, kBeam - 25));
    for (double x = from; x <= to + 0.5; x += (to - from) / 8)
        DrawArrow(painter, QPointF(x, kBeam - 25), QPointF(x, kBeam - 2));
}

// A dashed neighbouring span of a continuous beam, on the left (end span) or on both sides.
void ContinuousSpans(QPainter& painter, bool bothSides)
{
    painter.save();
    painter.setPen(Qt::DashLine);
    painter.drawLine(QPointF(kRight, kBeam), QPointF(kWidth - 2, kBeam));
    if (bothSides)
        painter.drawLine(QPointF(2, kBeam), QPointF(kLeft, kBeam));
    painter.restore();
}

} // namespace

ElementSketch::ElementSketch(int number, QWidget* parent) : QWidget(parent), number_(number)
{
    setFixedSize(kWidth, kHeight);
}

QSize ElementSketch::sizeHint() const
{
    return {kWidth, kHeight};
}

void ElementSketch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::black);
    const QPointF left(kLeft, kBeam);
    const QPointF right(kRight, kBeam);

    switch (number_) {
    case 0: // tension
    case 1: // compression
        painter.drawLine(left, right);
        if (number_ == 0) {
            DrawArrow(painter, left, left - QPointF(25, 0));
            DrawArrow(painter, right, right + QPointF(25, 0));
        } else {
            DrawArrow(painter, left - QPointF(25, 0), left);
            DrawArrow(painter, right + QPointF(25, 0), right);
        }
        break;
    case 5: // cantilever with an end load or a distributed load
    case 6:
        painter.drawLine(left, right);
        Clamp(painter, kLeft);
        if (number_ == 5)
            PointLoad(painter, kRight);
        else
            DistributedLoad(painter, kLeft, kRight);
        break;
    case 11: // a moment typed by the user
    case 12: // bending and axial compression
        painter.drawLine(left, right);
        Support(painter, kLeft, false);
        Support(painter, kRight, true);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(kLeft - 15, kBeam - 15, 30, 30), 30 * 16, 240 * 16);
        painter.drawArc(QRectF(kRight - 15, kBeam - 15, 30, 30), -30 * 16, -240 * 16);
        painter.setBrush(Qt::black);
        painter.drawText(QRectF(kLeft, kBeam - 40, kRight - kLeft, 20), Qt::AlignCenter,
                         number_ == 11 ? QStringLiteral("M") : QStringLiteral("N + M"));
        if (number_ == 12) {
            DrawArrow(painter, left - QPointF(28, 0), left - QPointF(16, 0));
            DrawArrow(painter, right + QPointF(28, 0), right + QPointF(16, 0));
        }
        break;
    default: { // 3, 4 simple beams; 7 to 10 spans of continuous beams
        painter.drawLine(left, right);
        Support(painter, kLeft, false);
        Support(painter, kRight, true);
        if (number_ >= 7)
            ContinuousSpans(painter, number_ >= 9);
        if (number_ % 2 == 1)
            PointLoad(painter, (kLeft + kRight) / 2.0);
        else
            DistributedLoad(painter, kLeft, kRight);
        break;
    }
    }
}

} // namespace fyrel::steel
