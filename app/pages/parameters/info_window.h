#pragma once

#include <QFrame>

#include <array>

class QLabel;

// frmInfo: the small pop-up window of the strategy page's two icons. It holds the pictures
// imgInfo(1), the decision chart of the analysis paths, and imgInfo(2), the drawings of the four
// transition criteria, both at its top-left corner, and shows the one that ImageNumber names,
// sized to it. It never takes the focus or the mouse: the icon under it keeps the pointer. While it
// shows, Esc closes it and goes no further, whichever window has the keyboard: the page under it
// keeps what was typed.

namespace fyrel::pages {

class InfoWindow : public QFrame {
    Q_OBJECT

public:
    explicit InfoWindow(QWidget* parent = nullptr);

    // Which picture the next showing shows: 1 or 2; the window takes its size.
    void SetImageNumber(int number);
    // Shows the window with its top-left corner at `at`, or as near as the available area of the
    // screen lets the whole picture show.
    void ShowAt(const QPoint& at, const QRect& available);
    int ImageNumber() const { return imageNumber_; }
    // imgInfo(1), imgInfo(2).
    QLabel& Image(int index) const { return *imgInfo_.at(static_cast<std::size_t>(index - 1)); }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // While shown, the window watches the program's keys for Esc.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int imageNumber_ = 1;
    std::array<QLabel*, 2> imgInfo_{};
};

} // namespace fyrel::pages
