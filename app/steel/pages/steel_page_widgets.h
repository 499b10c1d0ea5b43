#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <utility>

class QLabel;
class QPainter;
class QPointF;
class QRadioButton;

// Small helpers the steel member pages build their controls with. Every control carries the
// system's name as its objectName ("optSection(1)", "txtHeating(0)"); its parent decides which
// page frame it belongs to.

namespace fyrel::steel {

// The name of a member of a control array: ("optSection", 1) -> "optSection(1)".
QString ArrayName(const char* name, int index);

template <typename Control, typename... Args>
Control* Named(QWidget* parent, const QString& name, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    return control;
}

// A label with the system's caption; an "&" in it gives the buddy's mnemonic.
QLabel* Caption(QWidget* parent, const QString& name, const QString& text, QWidget* buddy = nullptr);

// The index of the selected option of a group, or -1 when none is selected.
template <std::size_t N>
int SelectedIndex(const std::array<QRadioButton*, N>& options)
{
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

// Selects option `index` of a group; an index outside the group leaves it as it is.
template <std::size_t N>
void SelectOption(const std::array<QRadioButton*, N>& options, int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < N)
        options[static_cast<std::size_t>(index)]->setChecked(true);
}

// Keeps the window's IgnoreChange set while a page fills its own controls, and puts back what it
// was afterwards.
class ScopedIgnoreChange {
public:
    explicit ScopedIgnoreChange(bool& ignoreChange) : flag_(ignoreChange), was_(ignoreChange) { flag_ = true; }
    ~ScopedIgnoreChange() { flag_ = was_; }
    ScopedIgnoreChange(const ScopedIgnoreChange&) = delete;
    ScopedIgnoreChange& operator=(const ScopedIgnoreChange&) = delete;

private:
    bool& flag_;
    bool was_;
};

// A text box that the program fills and the user cannot type into shows the button face; an
// editable one the window background.
void SetLocked(QWidget& textBox, bool locked);

// An arrow of the sketches from `from` to its head at `to`, in the painter's pen and brush.
void DrawArrow(QPainter& painter, const QPointF& from, const QPointF& to);

} // namespace fyrel::steel
