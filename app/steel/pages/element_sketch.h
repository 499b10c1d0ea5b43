#pragma once

#include <QWidget>

// The fixed sketches of the element page, picElement(0) to (12), all in one place; the page shows
// one at a time: 0 a member in tension, 1 in compression, 3 to 10 the eight static systems of the
// design moment (system index + 3), 11 a beam with a moment typed by the user, 12 a member under
// bending and axial compression.

namespace fyrel::steel {

class ElementSketch : public QWidget {
    Q_OBJECT

public:
    ElementSketch(int number, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
};

} // namespace fyrel::steel
