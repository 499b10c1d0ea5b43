/*
 * Reads the SVG from the Qt resources and renders it into an icon with one pixmap per listed size.
 */
#include "app/frame/program_icon.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <array>

namespace fyrel::frame {
namespace {

const QString kPicture = QStringLiteral(":/fyrel/fyrel.svg");
// Drawn ahead at these sizes, so that the icon needs no image plug-in at run time.
constexpr std::array<int, 7> kSizes{16, 24, 32, 48, 64, 128, 256};

} // namespace

QString ProgramIconName()
{
    return QStringLiteral("fyrel");
}

QByteArray ProgramIconSvg()
{
    QFile picture(kPicture);
    // A failed open gives an empty array, which the renderer in ProgramIcon reports as invalid, so
    // that function returns a null icon.
    return picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
}

QIcon ProgramIcon()
{
    QSvgRenderer renderer(ProgramIconSvg());
    QIcon icon;
    if (!renderer.isValid()) {
        return icon;
    }
    for (const int size : kSizes) {
        QPixmap pixmap(size, size);
        // A new pixmap starts with undefined contents, so it is cleared before the picture is
        // drawn.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // Painting has to end before the icon takes its copy of the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace fyrel::frame
