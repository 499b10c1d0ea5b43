#include "app/pages/parameters/info_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace fyrel::pages {
namespace {

constexpr QSize kChartSize(565, 396);
constexpr QSize kCriteriaSize(451, 606);

const QColor kSmoke(150, 150, 150, 120);
const QColor kFlame(230, 90, 20);

QPixmap Blank(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    return picture;
}

// Smooth lines and the small text of the pictures.
void SetUp(QPainter& painter)
{
    constexpr int kTextPixels = 11;
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(kTextPixels);
    painter.setFont(font);
}

void Box(QPainter& painter, const QRectF& box, const QString& text)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(235, 242, 255));
    painter.drawRoundedRect(box, 4, 4);
    painter.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text);
}

// An arrow from one point to another, with its path number beside its middle when it has one.
void Arrow(QPainter& painter, QPointF from, QPointF to, int path = 0)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    constexpr double kHead = 7.0;
    constexpr double kSpread = 0.45;
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - kHead * QPointF(std::cos(angle - kSpread), std::sin(angle - kSpread)));
    head.lineTo(to - kHead * QPointF(std::cos(angle + kSpread), std::sin(angle + kSpread)));
    head.closeSubpath();
    painter.fillPath(head, Qt::black);
    if (path > 0) {
        const QPointF middle = (from + to) / 2.0;
        painter.setBrush(Qt::white);
        painter.drawEllipse(middle + QPointF(9, 0), 8, 8);
        painter.drawText(QRectF(middle.x() + 1, middle.y() - 8, 16, 16), Qt::AlignCenter, QString::number(path));
    }
}

QPointF Bottom(const QRectF& box)
{
    return {box.center().x(), box.bottom()};
}
QPointF Top(const QRectF& box)
{
    return {box.center().x(), box.top()};
}

// A compartment with a smoke layer down to `interface` (0 the ceiling, 1 the floor) and a fire of
// the given width (fraction of the floor), with its caption above it.
void Compartment(QPainter& painter, const QRectF& room, double interface, double fireWidth, const QString& caption)
{
    painter.setPen(Qt::black);
    painter.drawText(QRectF(room.left(), room.top() - 34, room.width(), 32),
                     Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, caption);
    painter.fillRect(QRectF(room.left(), room.top(), room.width(), room.height() * interface), kSmoke);
    const double width = room.width() * fireWidth;
    const QRectF fire(room.center().x() - width / 2, room.bottom() - 18, width, 18);
    QPainterPath flames;
    flames.moveTo(fire.bottomLeft());
    constexpr int kTongues = 5;
    for (int i = 0; i < kTongues; ++i) {
        const double x0 = fire.left() + fire.width() * i / kTongues;
        const double x1 = fire.left() + fire.width() * (i + 1) / kTongues;
        flames.quadTo(QPointF((x0 + x1) / 2, fire.top() - 8), QPointF(x1, fire.bottom()));
    }
    flames.closeSubpath();
    painter.fillPath(flames, kFlame);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(room);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    const double y = room.top() + room.height() * interface;
    painter.drawLine(QPointF(room.left(), y), QPointF(room.right(), y));
}

} // namespace

QPixmap DecisionChartPicture()
{
    QPixmap picture = Blank(kChartSize);
    QPainter painter(&picture);
    SetUp(painter);

    const QRectF load(182, 8, 200, 30);
    const QRectF localised(20, 70, 240, 42);
    const QRectF distributed(305, 70, 240, 42);
    const QRectF twoZoneL(60, 140, 160, 28);
    const QRectF twoZoneD(345, 140, 160, 28);
    const QRectF oneZoneL(20, 230, 120, 40);
    const QRectF maxAreaL(150, 230, 120, 40);
    const QRectF oneZoneD(295, 230, 120, 40);
    const QRectF maxAreaD(425, 230, 120, 40);
    const QRectF curve(162, 340, 240, 34);

    Box(painter, load, QStringLiteral("Distribution of the fire load"));
    Box(painter, localised, QStringLiteral("Localised fire load\n(Afi,max < 25 % of the floor area)"));
    Box(painter, distributed, QStringLiteral("Distributed fire load\n(Afi,max > 25 % of the floor area)"));
    Box(painter, twoZoneL, QStringLiteral("Two-zone model"));
    Box(painter, twoZoneD, QStringLiteral("Two-zone model"));
    Box(painter, oneZoneL, QStringLiteral("C1, C2 or C3:\none-zone model"));
    Box(painter, maxAreaL, QStringLiteral("C4: fire area\n= Afi,max"));
    Box(painter, oneZoneD, QStringLiteral("C1, C2 or C3:\none-zone model"));
    Box(painter, maxAreaD, QStringLiteral("C4: fire area\n= Afi,max"));
    Box(painter, curve, QStringLiteral("Temperature-time curve"));

    Arrow(painter, Bottom(load), Top(localised));
    Arrow(painter, Bottom(load), Top(distributed));
    Arrow(painter, Bottom(localised), Top(twoZoneL));
    Arrow(painter, Bottom(distributed), Top(twoZoneD));
    Arrow(painter, Bottom(twoZoneL), Top(oneZoneL));
    Arrow(painter, Bottom(twoZoneL), Top(maxAreaL));
    Arrow(painter, Bottom(twoZoneD), Top(oneZoneD));
    Arrow(painter, Bottom(twoZoneD), Top(maxAreaD));
    // Eight paths reach the curve: from each criterion box directly, and through the two-zone
    // model when no criterion is met.
    int path = 1;
    for (const QRectF& from : {oneZoneL, maxAreaL, oneZoneD, maxAreaD}) {
        Arrow(painter, Bottom(from), Top(curve) + QPointF((from.center().x() - curve.center().x()) / 3, 0), path++);
    }
    for (const QRectF& from : {twoZoneL, twoZoneD}) {
        const double side = from.center().x() < curve.center().x() ? curve.left() : curve.right();
        Arrow(painter, QPointF(from.center().x() < curve.center().x() ? from.left() : from.right(), from.center().y()),
              QPointF(side, curve.center().y()), path++);
    }
    Arrow(painter, Bottom(maxAreaL) + QPointF(40, 0), QPointF(curve.left() + 20, curve.top()), path++);
    Arrow(painter, Bottom(maxAreaD) + QPointF(-40, 0), QPointF(curve.right() - 20, curve.top()), path++);
    return picture;
}

QPixmap CriteriaPicture()
{
    QPixmap picture = Blank(kCriteriaSize);
    QPainter painter(&picture);
    SetUp(painter);

    constexpr double kRoomWidth = 180;
    constexpr double kRoomHeight = 200;
    const QRectF c1(30, 60, kRoomWidth, kRoomHeight);
    const QRectF c2(250, 60, kRoomWidth, kRoomHeight);
    const QRectF c3(30, 360, kRoomWidth, kRoomHeight);
    const QRectF c4(250, 360, kRoomWidth, kRoomHeight);
    Compartment(painter, c1, 0.45, 0.2, QStringLiteral("C1: upper layer temperature \u2265 flash-over temperature"));
    Compartment(painter, c2, 0.85, 0.2,
                QStringLiteral("C2: smoke layer down to the fuel, hotter than its ignition temperature"));
    Compartment(painter, c3, 0.82, 0.2, QStringLiteral("C3: interface height \u2264 0.2 x compartment height"));
    Compartment(painter, c4, 0.45, 0.8, QStringLiteral("C4: fire area \u2265 0.25 x floor area"));

    // The combustible of C2 on the floor beside the fire, reached by the smoke.
    painter.fillRect(QRectF(c2.left() + 12, c2.bottom() - 40, 30, 40), QColor(140, 90, 40));
    // The 0.2 mark of C3.
    painter.setPen(Qt::black);
    const double mark = c3.bottom() - 0.2 * c3.height();
    painter.drawLine(QPointF(c3.right() + 4, mark), QPointF(c3.right() + 12, mark));
    painter.drawText(QPointF(c3.right() + 6, mark - 4), QStringLiteral("0.2 H"));
    return picture;
}

} // namespace fyrel::pages
