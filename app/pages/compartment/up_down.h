#pragma once

#include <QSpinBox>

class QLineEdit;

// An up-down control beside its buddy text box: two arrows that step a whole value within a range
// and write it into the buddy, whose own change handling then runs. The value and the buddy's text
// are separate: the buddy may hold a text that the up-down cannot show (a number out of range, a
// letter), while the value stays at the last count it took. valueChanged is the up-down's Change.

namespace fyrel::pages {

class UpDown : public QSpinBox {
    Q_OBJECT

public:
    UpDown(const QString& name, QLineEdit& buddy, int minimum, int maximum, QWidget* parent = nullptr);

    void stepBy(int steps) override;

private:
    QLineEdit& buddy_;
};

} // namespace fyrel::pages
