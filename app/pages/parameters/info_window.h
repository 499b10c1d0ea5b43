#pragma once

#include <QFrame>

#include <array>

class QLabel;

// frmInfo: the small pop-up window of the strategy page's two icons. It holds the pictures
// imgInfo(1), the decision chart of the analysis paths, and imgInfo(2), the drawings of the four
// transition criteria, both at its top-left corner, and shows the one that ImageNumber names,
// sized to it. It never takes the focus or the mouse: the icon under it keeps the pointer.

namespace fyrel::pages {

class InfoWindow : public QFrame {
    Q_OBJECT

public:
    explicit InfoWindow(QWidget* parent = nullptr);

    // Which picture the next showing shows: 1 or 2.
    void SetImageNumber(int number) { imageNumber_ = number; }
    int ImageNumber() const { return imageNumber_; }
    // imgInfo(1), imgInfo(2).
    QLabel& Image(int index) const { return *imgInfo_.at(static_cast<std::size_t>(index - 1)); }

protected:
    // frmInfo.Activate: the chosen picture alone, the window sized to it.
    void showEvent(QShowEvent* event) override;

private:
    int imageNumber_ = 1;
    std::array<QLabel*, 2> imgInfo_{};
};

} // namespace fyrel::pages
