#include "app/pages/parameters/info_window.h"

#include "app/pagekit/grid_editor/grid.h"
#include "app/pages/parameters/info_pictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace fyrel::pages {
namespace {

// The window is a little wider than its picture.
constexpr int kExtraWidthTwips = 30;

} // namespace

InfoWindow::InfoWindow(QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput)
{
    setObjectName(QStringLiteral("frmInfo"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAttribute(Qt::WA_ShowWithoutActivating);
    const QPixmap pictures[] = {DecisionChartPicture(), CriteriaPicture()};
    for (int i = 1; i <= 2; ++i) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("imgInfo(%1)").arg(i));
        image->setPixmap(pictures[i - 1]);
        image->setGeometry(QRect(QPoint(0, 0), pictures[i - 1].size()));
        imgInfo_[static_cast<std::size_t>(i - 1)] = image;
    }
    SetImageNumber(imageNumber_);
}

void InfoWindow::SetImageNumber(int number)
{
    imageNumber_ = number;
    // frmInfo.Activate: the chosen picture alone, the window sized to it.
    for (int i = 1; i <= 2; ++i) {
        QLabel& image = Image(i);
        image.setVisible(i == imageNumber_);
        if (i == imageNumber_) {
            resize(image.width() + platform::Pixels(kExtraWidthTwips), image.height());
        }
    }
}

void InfoWindow::ShowAt(const QPoint& at, const QRect& available)
{
    // Pushed back from the right and the bottom edge first, then from the left and the top, so that
    // a picture larger than the screen shows its top-left part.
    QPoint corner = at;
    corner.setX(std::max(std::min(corner.x(), available.right() + 1 - width()), available.left()));
    corner.setY(std::max(std::min(corner.y(), available.bottom() + 1 - height()), available.top()));
    move(corner);
    show();
}

bool InfoWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (key && isVisible() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Taken here, before any shortcut or the page's own Esc (its Cancel) can see it.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            hide();
        }
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void InfoWindow::showEvent(QShowEvent* event)
{
    qApp->installEventFilter(this);
    QFrame::showEvent(event);
}

void InfoWindow::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QFrame::hideEvent(event);
}

} // namespace fyrel::pages
