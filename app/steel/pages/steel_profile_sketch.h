#pragma once

#include <QWidget>

// One of the six sketches of the steel profile page (picSteel(1) to (6)): an I-section heated on
// four sides, or on three below a slab, bare or inside its protection (along the contour or as a
// box). The page shows exactly one of them.

namespace fyrel::steel {

struct SketchKind {
    bool protectedSection = false;
    bool threeSides = false;
    bool hollow = false;
};

// The sketch of a combination of options: 1 and 2 unprotected on four and three sides, 3 and 4
// protected along the contour, 5 and 6 protected as a box.
int SketchNumber(const SketchKind& kind);

class SteelProfileSketch : public QWidget {
    Q_OBJECT

public:
    SteelProfileSketch(SketchKind kind, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SketchKind kind_;
};

} // namespace fyrel::steel
