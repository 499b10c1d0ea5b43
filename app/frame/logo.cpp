/*
 * Composes colour bands and an upward caption in an off-screen pixmap and hands the finished image
 * to the label. A changed colour triggers this once a label is set; a new caption or label shows
 * only at the next Draw.
 */
#include "app/frame/logo.h"

#include "app/frame/interface_colour.h"
#include "app/frame/calc/logo_bands.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace fyrel::frame {
namespace {

// The caption starts this far above the bottom edge, pixels.
constexpr int kCaptionBottom = 16;

Rgb Parts(std::uint32_t colour)
{
    const QColor resolved = InterfaceColour(colour);
    return {resolved.red(), resolved.green(), resolved.blue()};
}

} // namespace

void cLogo::SetColour(std::uint32_t& stored, std::uint32_t oColor)
{
    if (oColor == stored) {
        return;
    }
    stored = oColor;
    if (picture_ != nullptr) {
        Draw();
    }
}

void cLogo::SetStartColor(std::uint32_t oColor)
{
    SetColour(start_, oColor);
}

void cLogo::Draw()
{
    // The QPointer turns null when the label is destroyed, and a painter cannot work on an empty
    // pixmap.
    if (picture_ == nullptr || picture_->width() <= 0 || picture_->height() <= 0) {
        return;
    }
    const int width = picture_->width();
    const int height = picture_->height();
    QPixmap image(width, height);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const LogoBand& band : LogoBands(height, Parts(start_), Parts(end_))) {
        painter.fillRect(0, band.top, width, band.height, QColor(band.colour[0], band.colour[1], band.colour[2]));
    }
    // The caption runs upwards from the bottom left, its top facing the left edge.
    QFont font = picture_->font();
    font.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(font);
    painter.setPen(picture_->palette().color(QPalette::WindowText));
    // At height 300 the origin moves to y = 284. After the turn x runs up the screen, and the
    // ascent keeps the glyphs inside the left edge.
    painter.translate(0, height - kCaptionBottom);
    painter.rotate(-90);
    painter.drawText(0, painter.fontMetrics().ascent(), caption_);
    painter.end();
    picture_->setPixmap(image);
}

} // namespace fyrel::frame
