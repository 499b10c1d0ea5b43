#include "platform/widgets/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace fyrel::platform {

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    // With its frame, where the platform knows it already: a top-level window's position is its frame's.
    window.move(window.pos() + screen->availableGeometry().center() - window.frameGeometry().center());
}

} // namespace fyrel::platform
