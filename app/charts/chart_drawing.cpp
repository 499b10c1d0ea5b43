#include "app/charts/chart_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace fyrel::charts {

namespace {

// Markers are drawn on this grid and scaled by the chart to their size.
constexpr int kMarkerImageSize = 32;

QPolygonF Regular(int corners, double radius, double startDegrees, double centre)
{
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const double a = (startDegrees + 360.0 * i / corners) * M_PI / 180.0;
        polygon << QPointF(centre + radius * std::cos(a), centre - radius * std::sin(a));
    }
    return polygon;
}

QPolygonF Star(double outer, double inner, double centre)
{
    QPolygonF polygon;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = (90.0 + 36.0 * i) * M_PI / 180.0;
        polygon << QPointF(centre + r * std::cos(a), centre - r * std::sin(a));
    }
    return polygon;
}

} // namespace

QColor ToQColor(const ChartColor& colour)
{
    return QColor(std::clamp(colour.red, 0, 255), std::clamp(colour.green, 0, 255), std::clamp(colour.blue, 0, 255));
}

ChartColor FromQColor(const QColor& colour)
{
    return {colour.red(), colour.green(), colour.blue()};
}

QPen SeriesPen(const SeriesStyle& style)
{
    QPen pen(ToQColor(style.penColor));
    pen.setWidthF(std::max(style.penWidth / kTwipsPerPixel, 1.0));
    pen.setCapStyle(Qt::FlatCap);
    switch (style.penStyle) {
    case pen::kNull: pen.setStyle(Qt::NoPen); break;
    case 2: pen.setStyle(Qt::DashLine); break;
    case 3: pen.setStyle(Qt::DotLine); break;
    case 4: pen.setStyle(Qt::DashDotLine); break;
    case 5: pen.setStyle(Qt::DashDotDotLine); break;
    case pen::kDitted: pen.setDashPattern({2, 2}); break;  // short dashes
    case 7: pen.setDashPattern({6, 2, 2, 2}); break;       // dash, dit
    case 8: pen.setDashPattern({6, 2, 2, 2, 2, 2}); break; // dash, dit, dit
    default: pen.setStyle(Qt::SolidLine); break;           // solid and the native pen
    }
    return pen;
}

QImage MarkerImage(int markerStyle, const ChartColor& fill, const ChartColor& outline)
{
    if (markerStyle < 0 || markerStyle >= marker::kNull)
        return {};
    QImage image(kMarkerImageSize, kMarkerImageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double c = kMarkerImageSize / 2.0;
    const double r = c - 2;
    QPen line(ToQColor(outline), 3);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    const bool filled = markerStyle >= 9;
    if (filled)
        painter.setBrush(ToQColor(fill));
    switch (markerStyle) {
    case 0: painter.drawLine(QPointF(c - r, c), QPointF(c + r, c)); break;
    case 1:
        painter.drawLine(QPointF(c - r, c), QPointF(c + r, c));
        painter.drawLine(QPointF(c, c - r), QPointF(c, c + r));
        break;
    case 2:
        painter.drawLine(QPointF(c - r, c - r), QPointF(c + r, c + r));
        painter.drawLine(QPointF(c - r, c + r), QPointF(c + r, c - r));
        break;
    case 3: painter.drawPolygon(Star(r, r * 0.45, c)); break;
    case 4:
    case 9: painter.drawEllipse(QPointF(c, c), r, r); break;
    case 5:
    case 10: painter.drawRect(QRectF(c - r, c - r, 2 * r, 2 * r)); break;
    case 6:
    case 11: painter.drawPolygon(Regular(4, r, 90, c)); break;
    case 7:
    case 12: painter.drawPolygon(Regular(3, r, 90, c)); break;
    case 8:
    case 13: painter.drawPolygon(Regular(3, r, 270, c)); break;
    default: { // a shaded ball
        QRadialGradient ball(QPointF(c - r / 3, c - r / 3), r * 1.4);
        ball.setColorAt(0, Qt::white);
        ball.setColorAt(1, ToQColor(fill));
        painter.setBrush(ball);
        painter.drawEllipse(QPointF(c, c), r, r);
        break;
    }
    }
    return image;
}

QFont ToQFont(const ChartFont& font)
{
    QFont q(font.name);
    q.setPointSizeF(std::max(font.size, 1.0));
    q.setBold(font.style == 1 || font.style == 3);
    q.setItalic(font.style == 2 || font.style == 3);
    return q;
}

double TextWidthTwips(const QString& text, const ChartFont& font)
{
    return QFontMetricsF(ToQFont(font)).horizontalAdvance(text) * kTwipsPerPixel;
}

} // namespace fyrel::charts
