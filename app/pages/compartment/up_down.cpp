#include "app/pages/compartment/up_down.h"

#include <QLineEdit>

namespace fyrel::pages {

namespace {

// Wide enough for the arrows alone: the buddy shows the value.
constexpr int kArrowsWidth = 18;

} // namespace

UpDown::UpDown(const QString& name, QLineEdit& buddy, int minimum, int maximum, QWidget* parent)
    : QSpinBox(parent), buddy_(buddy)
{
    setObjectName(name);
    setRange(minimum, maximum);
    setSingleStep(1);
    // Nothing is typed into the up-down itself; its own number field stays out of sight.
    lineEdit()->setReadOnly(true);
    lineEdit()->setMaximumWidth(0);
    setFixedWidth(kArrowsWidth);
}

void UpDown::stepBy(int steps)
{
    QSpinBox::stepBy(steps);
    buddy_.setText(QString::number(value()));
}

} // namespace fyrel::pages
