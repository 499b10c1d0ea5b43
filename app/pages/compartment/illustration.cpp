/*
 * Draws the line pictures with QPainter at paint time: paintEvent picks a drawing routine by the
 * kind given to the constructor, and the routines state their points in grid units, which At turns
 * into widget coordinates. Lines and shapes therefore stretch with the widget, in width and height
 * separately, while the label boxes keep their size. The three roofed kinds combine a section in
 * the upper part with a plan beneath it.
 */
#include "app/pages/compartment/illustration.h"

#include <QPainter>
#include <QPainterPath>

namespace fyrel::pages {

namespace {

// The drawings are laid out on a grid of 100 x 100 units, scaled to the widget.
constexpr double kUnits = 100.0;
// Side of the size hint in pixels; half of it is the minimum side.
constexpr int kPreferredSide = 220;

// Scales each axis on its own: on a widget of 220 x 110, the point (50, 50) becomes (110, 55).
QPointF At(double x, double y, const QSizeF& size)
{
    return {x * size.width() / kUnits, y * size.height() / kUnits};
}

// Centres the text on a grid point. The box is 120 x 20 whatever the size of the widget, so labels
// move with the drawing but do not grow with it.
void Label(QPainter& p, const QSizeF& size, double x, double y, const QString& text)
{
    const QPointF at = At(x, y, size);
    const QRectF box(at.x() - 60, at.y() - 10, 120, 20);
    p.drawText(box, Qt::AlignCenter, text);
}

// Joins the points in order and does not close the figure, so a closed outline has to repeat its
// first point.
void Polyline(QPainter& p, const QSizeF& size, std::initializer_list<QPointF> units)
{
    QPolygonF line;
    for (const QPointF& u : units)
        line << At(u.x(), u.y(), size);
    p.drawPolyline(line);
}

// Plan of a rectangular floor: wall 3 at the top, wall 1 at the bottom with the depth beneath it,
// wall 4 on the left and wall 2 on the right with the length beside it.
void Plan(QPainter& p, const QSizeF& size, double top)
{
    // The floor is 50 units wide and 30 high. With top at 55 it runs from y 55 to 85, and the
    // lowest label, Depth, is centred at 97, just inside the grid.
    Polyline(p, size, {{15, top}, {65, top}, {65, top + 30}, {15, top + 30}, {15, top}});
    Label(p, size, 40, top - 5, QStringLiteral("Wall 3"));
    Label(p, size, 40, top + 34, QStringLiteral("Wall 1"));
    Label(p, size, 40, top + 42, QStringLiteral("Depth"));
    Label(p, size, 8, top + 15, QStringLiteral("Wall 4"));
    Label(p, size, 73, top + 15, QStringLiteral("Wall 2"));
    Label(p, size, 88, top + 15, QStringLiteral("Length"));
}

// Section of the compartment with its roof; rise 0 for a flat roof.
void Section(QPainter& p, const QSizeF& size, IllustrationKind kind)
{
    // y grows downwards, so the eaves at 15 lie above the floor at 40, and a roof point at 5 is
    // higher still.
    const double bottom = 40;
    const double eaves = 15;
    // Left open at the top, as the line that closes it depends on the roof.
    Polyline(p, size, {{15, eaves}, {15, bottom}, {65, bottom}, {65, eaves}});
    switch (kind) {
    case IllustrationKind::SinglePitch:
        Polyline(p, size, {{15, eaves}, {65, 5}});
        Label(p, size, 82, 8, QStringLiteral("C Height"));
        break;
    case IllustrationKind::DoublePitch:
        Polyline(p, size, {{15, eaves}, {40, 5}, {65, eaves}});
        Label(p, size, 52, 5, QStringLiteral("C Height"));
        break;
    // This is the flat roof: paintEvent calls the routine for the three roofed kinds only.
    default:
        Polyline(p, size, {{15, eaves}, {65, eaves}});
        Label(p, size, 40, eaves + 4, QStringLiteral("Ceiling"));
        break;
    }
    Label(p, size, 40, bottom - 4, QStringLiteral("Floor"));
    Label(p, size, 80, (eaves + bottom) / 2, QStringLiteral("Height"));
}

// A side view in the upper part and, below it, an irregular four-cornered outline for the floor
// area.
void AnyShape(QPainter& p, const QSizeF& size)
{
    Polyline(p, size, {{20, 20}, {20, 60}, {70, 60}, {70, 20}});
    Polyline(p, size, {{20, 20}, {70, 20}});
    Label(p, size, 84, 40, QStringLiteral("Height"));
    Label(p, size, 45, 56, QStringLiteral("Floor"));
    QPainterPath outline;
    outline.moveTo(At(15, 75, size));
    outline.lineTo(At(55, 68, size));
    outline.lineTo(At(80, 80, size));
    outline.lineTo(At(45, 95, size));
    // Draws the fourth side, from (45, 95) back to (15, 75).
    outline.closeSubpath();
    p.drawPath(outline);
    Label(p, size, 48, 81, QStringLiteral("Floor Area"));
}

void Layers(QPainter& p, const QSizeF& size)
{
    Label(p, size, 10, 50, QStringLiteral("Inside"));
    Label(p, size, 90, 50, QStringLiteral("Outside"));
    // Four boxes of 14 units stand side by side from x 22 to 78, which leaves the margins free for
    // Inside and Outside.
    for (int layer = 0; layer < 4; ++layer) {
        const double left = 22 + 14 * layer;
        p.drawRect(QRectF(At(left, 20, size), At(left + 14, 80, size)));
        // The labels alternate between y 88 and 82, which keeps neighbours only 14 units apart
        // from running into each other.
        Label(p, size, left + 7, 88 - 6 * (layer % 2), QStringLiteral("Layer %1").arg(layer + 1));
    }
}

void VerticalOpening(QPainter& p, const QSizeF& size)
{
    Polyline(p, size, {{10, 15}, {90, 15}});
    Polyline(p, size, {{10, 85}, {90, 85}});
    Label(p, size, 50, 10, QStringLiteral("Ceiling"));
    Label(p, size, 50, 91, QStringLiteral("Floor"));
    p.drawRect(QRectF(At(40, 35, size), At(65, 65, size)));
    // Sill height Hi up to the opening's bottom edge, soffit height Hs up to its top edge.
    Polyline(p, size, {{25, 85}, {25, 65}});
    // Both height lines start at the floor, y 85: this one ends at the opening's top edge, the one
    // before it at the bottom edge.
    Polyline(p, size, {{75, 85}, {75, 35}});
    // The subscripts are labels of their own at 70 percent of the font size, set 3 units to the
    // right of and below their H.
    QFont sub = p.font();
    sub.setPointSizeF(sub.pointSizeF() * 0.7);
    Label(p, size, 20, 75, QStringLiteral("H"));
    Label(p, size, 80, 60, QStringLiteral("H"));
    const QFont normal = p.font();
    p.setFont(sub);
    Label(p, size, 23, 78, QStringLiteral("i"));
    Label(p, size, 83, 63, QStringLiteral("s"));
    // A font set on the painter stays in force for later text, so the usual one is put back.
    p.setFont(normal);
}

// One larger circle makes up group 1 and three smaller equal ones group 2: a group shares one
// diameter, which may differ from that of another group.
void HorizontalOpenings(QPainter& p, const QSizeF& size)
{
    Label(p, size, 50, 8, QStringLiteral("Horizontal Openings"));
    p.drawRect(QRectF(At(10, 20, size), At(90, 80, size)));
    const double radius = 5;
    // The radii are scaled by axis like the points, so the circle becomes an ellipse when the
    // widget is not square.
    p.drawEllipse(At(28, 40, size), radius * size.width() / kUnits, radius * size.height() / kUnits);
    Label(p, size, 28, 55, QStringLiteral("Group 1"));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(At(55 + 12 * i, 40, size), 3 * size.width() / kUnits, 3 * size.height() / kUnits);
    Label(p, size, 67, 55, QStringLiteral("Group 2"));
    Polyline(p, size, {{23, 68}, {33, 68}});
    Label(p, size, 28, 74, QStringLiteral("Diameter"));
}

} // namespace

Illustration::Illustration(const QString& name, IllustrationKind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setObjectName(name);
    // A layout may shrink the drawing to 110 x 110.
    setMinimumSize(kPreferredSide / 2, kPreferredSide / 2);
}

QSize Illustration::sizeHint() const
{
    return {kPreferredSide, kPreferredSide};
}

void Illustration::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The palette's text colour lets the drawing follow the colour scheme of the application.
    p.setPen(palette().color(QPalette::WindowText));
    const QSizeF size = this->size();
    switch (kind_) {
    case IllustrationKind::FlatRoof:
    case IllustrationKind::SinglePitch:
    case IllustrationKind::DoublePitch:
        Section(p, size, kind_);
        // Starts at y 55, clear of the section, whose lowest line is at 40.
        Plan(p, size, 55);
        break;
    case IllustrationKind::AnyShape: AnyShape(p, size); break;
    case IllustrationKind::Layers: Layers(p, size); break;
    case IllustrationKind::VerticalOpening: VerticalOpening(p, size); break;
    case IllustrationKind::HorizontalOpenings: HorizontalOpenings(p, size); break;
    }
}

} // namespace fyrel::pages
