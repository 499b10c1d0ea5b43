#include "app/steel/pages/steel_profile_sketch.h"

#include "app/steel/pages/steel_page_widgets.h"

#include <QPainter>
#include <QPainterPath>

namespace fyrel::steel {

namespace {

constexpr int kSketchWidth = 160;
constexpr int kSketchHeight = 160;
// The section in sketch pixels: depth, flange width, flange and web thickness.
constexpr double kDepth = 80;
constexpr double kWidth = 56;
constexpr double kFlange = 8;
constexpr double kWeb = 6;
// Offset of a protection along the contour, and of a box around the section.
constexpr double kCoat = 5;

QPainterPath ISection(const QPointF& centre, double grow)
{
    const double h = kDepth / 2 + grow;
    const double b = kWidth / 2 + grow;
    const double w = kWeb / 2 + grow;
    const double f = kDepth / 2 - kFlange - grow;
    QPainterPath path;
    path.moveTo(centre + QPointF(-b, -h));
    for (const QPointF& corner :
         {QPointF(b, -h), QPointF(b, -f), QPointF(w, -f), QPointF(w, f), QPointF(b, f), QPointF(b, h), QPointF(-b, h),
          QPointF(-b, f), QPointF(-w, f), QPointF(-w, -f), QPointF(-b, -f)})
        path.lineTo(centre + corner);
    path.closeSubpath();
    return path;
}

// A small flame arrow pointing at the section from `from` towards `to`.
void DrawHeat(QPainter& painter, const QPointF& from, const QPointF& to)
{
    painter.setPen(QPen(Qt::red, 2));
    painter.setBrush(Qt::red);
    DrawArrow(painter, from, to);
}

} // namespace

int SketchNumber(const SketchKind& kind)
{
    if (!kind.protectedSection)
        return kind.threeSides ? 2 : 1;
    if (!kind.hollow)
        return kind.threeSides ? 4 : 3;
    return kind.threeSides ? 6 : 5;
}

SteelProfileSketch::SteelProfileSketch(SketchKind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setFixedSize(kSketchWidth, kSketchHeight);
}

QSize SteelProfileSketch::sizeHint() const
{
    return {kSketchWidth, kSketchHeight};
}

void SteelProfileSketch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().window());
    const QPointF centre(width() / 2.0, height() / 2.0 + 8);

    if (kind_.threeSides) {
        // The slab that shields the top flange.
        const QRectF slab(10, centre.y() - kDepth / 2 - kCoat - 18, width() - 20, 18);
        painter.setPen(Qt::black);
        painter.setBrush(QBrush(Qt::gray, Qt::BDiagPattern));
        painter.drawRect(slab);
    }
    if (kind_.protectedSection) {
        painter.setPen(QPen(QColor(200, 120, 0), 1));
        painter.setBrush(QColor(255, 200, 120));
        if (kind_.hollow)
            painter.drawRect(QRectF(centre.x() - kWidth / 2 - kCoat, centre.y() - kDepth / 2 - kCoat,
                                    kWidth + 2 * kCoat, kDepth + 2 * kCoat));
        else
            painter.drawPath(ISection(centre, kCoat));
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::darkGray);
    painter.drawPath(ISection(centre, 0));

    const double reach = kWidth / 2 + kCoat + 4;
    DrawHeat(painter, centre + QPointF(0, kDepth / 2 + 30), centre + QPointF(0, kDepth / 2 + kCoat + 2));
    DrawHeat(painter, centre + QPointF(-reach - 20, 0), centre + QPointF(-reach, 0));
    DrawHeat(painter, centre + QPointF(reach + 20, 0), centre + QPointF(reach, 0));
    if (!kind_.threeSides)
        DrawHeat(painter, centre - QPointF(0, kDepth / 2 + 30), centre - QPointF(0, kDepth / 2 + kCoat + 2));
}

} // namespace fyrel::steel
