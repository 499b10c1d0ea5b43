#include "app/pages/parameters/info_icon.h"

#include "app/pages/parameters/info_window.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace fyrel::pages {
namespace {

constexpr int kIconSize = 16;

} // namespace

InfoIcon::InfoIcon(int index, InfoWindow& popup, QWidget* parent) : QWidget(parent), index_(index), popup_(popup)
{
    setFixedSize(kIconSize, kIconSize);
    // Moves without a pressed button reach the icon: resting the pointer shows the pop-up.
    setMouseTracking(true);
}

QSize InfoIcon::sizeHint() const
{
    return {kIconSize, kIconSize};
}

bool InfoIcon::HoldsMouse() const
{
    return QWidget::mouseGrabber() == this;
}

void InfoIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 70, 200));
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(kIconSize - 3);
    painter.setFont(font);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("!"));
}

void InfoIcon::mouseMoveEvent(QMouseEvent* event)
{
    if (HoldsMouse()) {
        const QPoint at = event->position().toPoint();
        if (at.x() < 0 || at.y() < 0 || at.x() > width() || at.y() > height()) {
            releaseMouse();
            popup_.hide();
        }
        return;
    }
    // The pointer has just come onto the icon.
    popup_.SetImageNumber(index_);
    popup_.ShowAt(QCursor::pos(), screen()->availableGeometry());
    grabMouse();
}

void InfoIcon::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (!HoldsMouse() && popup_.isVisible()) {
        grabMouse();
    }
}

void InfoIcon::hideEvent(QHideEvent* event)
{
    if (HoldsMouse()) {
        releaseMouse();
    }
    popup_.hide();
    QWidget::hideEvent(event);
}

} // namespace fyrel::pages
