#pragma once

#include <QWidget>

// picInfo(1), picInfo(2): the small information icons of the strategy page's criteria frame (a
// blue disc with a white exclamation mark). Resting the pointer on one shows the pop-up window
// with its picture, the window's top-left corner at the pointer (or as near as the screen's
// available area lets the whole picture show); leaving the icon's rectangle hides
// it at once. While the pop-up is shown the icon holds the mouse, so it keeps receiving the
// pointer's moves although the pop-up lies under the pointer; a click, which ends the hold, gives
// it back, so that leaving the icon afterwards still hides the pop-up.

namespace fyrel::pages {

class InfoWindow;

class InfoIcon : public QWidget {
    Q_OBJECT

public:
    // index: the picture of the pop-up that this icon shows (1 or 2).
    InfoIcon(int index, InfoWindow& popup, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Whether the icon holds the mouse.
    bool HoldsMouse() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A hidden page lets go of the mouse and takes its pop-up away.
    void hideEvent(QHideEvent* event) override;

private:
    int index_;
    InfoWindow& popup_;
};

} // namespace fyrel::pages
