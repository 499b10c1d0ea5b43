#include "doc/figures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QUrl>

#include <array>
#include <cmath>

#include "app/steel/calc/nominal_fire_curve.h"

namespace fyrel::doc {
namespace {

constexpr qreal kMillimetresPerInch = 25.4;
const QColor kHot(232, 160, 120);
const QColor kCool(200, 222, 240);
const QColor kInk(30, 30, 30);

// A white canvas of the given size in millimetres whose painter draws in millimetres.
struct Canvas {
    QImage image;
    QPainter painter;

    Canvas(qreal widthMm, qreal heightMm, int dotsPerInch)
        : image(int(widthMm / kMillimetresPerInch * dotsPerInch), int(heightMm / kMillimetresPerInch * dotsPerInch),
                QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal scale = dotsPerInch / kMillimetresPerInch;
        painter.scale(scale, scale);
        painter.setPen(QPen(kInk, 0.25));
    }

    // The finished picture, once the painter has let go of it.
    QImage Done()
    {
        painter.end();
        return image;
    }
};

// Text whose left end of the baseline stands at `at` (millimetres); "_" sets the next character as
// a subscript ("T_U").
void Text(QPainter& painter, QPointF at, const QString& text, qreal size = 3.0, bool italic = false)
{
    // Text is laid out in the image's own pixels: a font of a millimetre would be one pixel high.
    painter.save();
    const qreal scale = painter.transform().m11();
    painter.resetTransform();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setItalic(italic);
    QFont small = font;
    font.setPixelSize(int(size * scale));
    small.setPixelSize(int(0.7 * size * scale));
    QPointF pen = at * scale;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool subscript = text[i] == QLatin1Char('_') && i + 1 < text.size();
        if (subscript) {
            ++i;
        }
        const QString glyph(text[i]);
        painter.setFont(subscript ? small : font);
        painter.drawText(pen + QPointF(0, subscript ? 0.3 * size * scale : 0), glyph);
        pen.rx() += QFontMetricsF(painter.font()).horizontalAdvance(glyph);
    }
    painter.restore();
}

void Arrow(QPainter& painter, QPointF from, QPointF to)
{
    painter.drawLine(from, to);
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    if (length <= 0.0) {
        return;
    }
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const qreal head = 1.6;
    painter.save();
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(QPolygonF{to, to - u * head + n * head * 0.45, to - u * head - n * head * 0.45});
    painter.restore();
}

// A section through the compartment: the two layers, the plume, a door with its neutral plane and
// the flows of the balances.
QImage ZoneSketch(int dotsPerInch)
{
    Canvas c(150, 78, dotsPerInch);
    QPainter& p = c.painter;
    const QRectF room(20, 8, 90, 60); // floor at y = 68, ceiling at y = 8
    const qreal interface = 32;       // y of the interface
    const qreal neutral = 44;         // y of the neutral plane
    p.fillRect(QRectF(room.left(), room.top(), room.width(), interface - room.top()), kHot);
    p.fillRect(QRectF(room.left(), interface, room.width(), room.bottom() - interface), kCool);
    // The plume: a cone from the fire to the interface.
    QPainterPath plume;
    plume.moveTo(52, room.bottom());
    plume.lineTo(44, interface);
    plume.lineTo(68, interface);
    plume.lineTo(58, room.bottom());
    plume.closeSubpath();
    p.fillPath(plume, QColor(240, 190, 150));
    p.fillRect(QRectF(50, room.bottom() - 2, 10, 2), QColor(200, 60, 30));
    // Walls, ceiling and floor; the door in the right wall from the floor to y = 26.
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(room.topLeft(), room.bottomLeft());
    p.drawLine(room.topLeft(), room.topRight());
    p.drawLine(QPointF(room.right(), room.top()), QPointF(room.right(), 26));
    p.drawLine(QPointF(room.left() - 8, room.bottom()), QPointF(room.right() + 30, room.bottom()));
    p.setPen(QPen(kInk, 0.3, Qt::DashLine));
    p.drawLine(QPointF(room.left(), interface), QPointF(room.right(), interface));
    p.drawLine(QPointF(room.right() - 6, neutral), QPointF(room.right() + 8, neutral));
    p.setPen(QPen(kInk, 0.35));
    Text(p, {24, 16}, QStringLiteral("upper layer: T_U, m_U, V_U"), 3.0);
    Text(p, {24, 62}, QStringLiteral("lower layer: T_L, m_L, V_L"), 3.0);
    Text(p, {62, 66}, QStringLiteral("fire Q, \u1e41_f"), 2.6);
    Text(p, {64, 44}, QStringLiteral("plume \u1e41_e"), 2.6);
    Arrow(p, {56, 50}, {56, 38});
    // Flows through the door: out above the neutral plane, in below it.
    Arrow(p, {room.right() - 4, 30}, {room.right() + 14, 30});
    Arrow(p, {room.right() + 14, 58}, {room.right() - 4, 58});
    Text(p, {room.right() + 16, 31}, QStringLiteral("out"), 2.6);
    Text(p, {room.right() + 16, 59}, QStringLiteral("in"), 2.6);
    Text(p, {room.right() + 9, 45}, QStringLiteral("Z_N neutral plane"), 2.6);
    // Heights measured from the floor.
    const auto height = [&p, &room](qreal x, qreal y, const QString& label) {
        Arrow(p, {x, room.bottom()}, {x, y});
        Text(p, {x + 1.0, (room.bottom() + y) / 2 + 1}, label, 2.8, true);
    };
    height(5, room.top(), QStringLiteral("H"));
    height(12, interface, QStringLiteral("Z_s"));
    Text(p, {room.left() + 60, interface - 1.2}, QStringLiteral("interface"), 2.4);
    Text(p, {room.left() + 2, room.top() - 2}, QStringLiteral("ceiling, upper walls: heat to the boundaries"), 2.4);
    Text(p, {room.right() + 2, room.bottom() + 5}, QStringLiteral("outside: T_0, P_0"), 2.6);
    return c.Done();
}

// The three nominal curves over four hours, from the functions the steel heating uses.
QImage NominalCurves(int dotsPerInch)
{
    Canvas c(150, 82, dotsPerInch);
    QPainter& p = c.painter;
    const QRectF plot(18, 6, 122, 62);
    constexpr double kMinutes = 240.0;
    constexpr double kTop = 1200.0; // degC
    const auto at = [&plot](double minutes, double celsius) {
        return QPointF(plot.left() + plot.width() * minutes / kMinutes, plot.bottom() - plot.height() * celsius / kTop);
    };
    p.setPen(QPen(QColor(215, 215, 215), 0.15));
    for (int celsius = 200; celsius <= 1200; celsius += 200) {
        p.drawLine(at(0, celsius), at(kMinutes, celsius));
    }
    for (int minutes = 30; minutes <= 240; minutes += 30) {
        p.drawLine(at(minutes, 0), at(minutes, kTop));
    }
    p.setPen(QPen(kInk, 0.3));
    p.drawRect(plot);
    for (int celsius = 0; celsius <= 1200; celsius += 200) {
        Text(p, at(0, celsius) + QPointF(-9, 1), QString::number(celsius).rightJustified(4, QLatin1Char(' ')), 2.6);
    }
    for (int minutes = 0; minutes <= 240; minutes += 30) {
        Text(p, at(minutes, 0) + QPointF(-2, 4.5), QString::number(minutes), 2.6);
    }
    Text(p, {plot.center().x() - 14, plot.bottom() + 10}, QStringLiteral("time after ignition [min]"), 2.8);
    Text(p, {1, plot.top() - 1.5}, QStringLiteral("\u00b0C"), 2.8);
    struct Curve {
        steel::NominalCurve curve;
        QColor colour;
        QString name;
    };
    const std::array<Curve, 3> curves{
        {{steel::NominalCurve::Hydrocarbon, QColor(190, 40, 30), QStringLiteral("hydrocarbon, EN 1991-1-2 (3.6)")},
         {steel::NominalCurve::Iso834, QColor(30, 30, 30), QStringLiteral("ISO 834, EN 1991-1-2 (3.4)")},
         {steel::NominalCurve::AstmE119, QColor(40, 90, 200), QStringLiteral("ASTM E119, its point table")}}};
    qreal legend = plot.bottom() - 22;
    for (const Curve& curve : curves) {
        // The curve as the heating takes it: one point a minute, linear in between.
        QPolygonF line{at(0, 20)};
        for (int minute = 1; minute <= int(kMinutes); ++minute) {
            line << at(minute, steel::NominalFireTemperature(curve.curve, minute));
        }
        p.setPen(QPen(curve.colour, 0.45));
        p.drawPolyline(line);
        p.drawLine(QPointF(plot.left() + 62, legend), QPointF(plot.left() + 70, legend));
        p.setPen(QPen(kInk, 0.3));
        Text(p, {plot.left() + 72, legend + 1}, curve.name, 2.6);
        legend += 5;
    }
    return c.Done();
}

// The switch from two zones to one: both layers' mass and energy go into one zone.
QImage ZoneSwitch(int dotsPerInch)
{
    Canvas c(150, 52, dotsPerInch);
    QPainter& p = c.painter;
    const QRectF before(10, 6, 46, 38);
    const QRectF after(94, 6, 46, 38);
    const qreal interface = 22;
    p.fillRect(QRectF(before.left(), before.top(), before.width(), interface - before.top()), kHot);
    p.fillRect(QRectF(before.left(), interface, before.width(), before.bottom() - interface), kCool);
    p.fillRect(after, QColor(236, 186, 160));
    p.setPen(QPen(kInk, 0.8));
    p.drawRect(before);
    p.drawRect(after);
    p.setPen(QPen(kInk, 0.3, Qt::DashLine));
    p.drawLine(QPointF(before.left(), interface), QPointF(before.right(), interface));
    p.setPen(QPen(kInk, 0.35));
    Text(p, {before.left() + 2, before.top() + 7}, QStringLiteral("m_U at T_U"), 3.0);
    Text(p, {before.left() + 2, before.bottom() - 4}, QStringLiteral("m_L at T_L"), 3.0);
    Text(p, {after.left() + 2, after.top() + 7}, QStringLiteral("m_U + m_L"), 3.0);
    Text(p, {after.left() + 2, after.top() + 13}, QStringLiteral("at T_m"), 3.0);
    Arrow(p, {before.right() + 6, 25}, {after.left() - 6, 25});
    Text(p, {before.right() + 5, 21}, QStringLiteral("C1 .. C4 holds"), 2.6);
    Text(p, {before.left(), before.bottom() + 6}, QStringLiteral("two zones, pressure P"), 2.6);
    Text(p, {after.left(), after.bottom() + 6}, QStringLiteral("one zone: same mass, same energy"), 2.6);
    return c.Done();
}

} // namespace

void AddFigures(QTextDocument& document, int dotsPerInch)
{
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("figure:zone_sketch")),
                         ZoneSketch(dotsPerInch));
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("figure:nominal_curves")),
                         NominalCurves(dotsPerInch));
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("figure:zone_switch")),
                         ZoneSwitch(dotsPerInch));
}

} // namespace fyrel::doc
