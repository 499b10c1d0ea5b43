#include "app/pages/fire/fire_widgets.h"

#include "app/document/locale_numbers.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QTimer>

namespace fyrel::pages {

namespace {

constexpr const char* kGreyedProperty = "fyrelGreyed";
constexpr const char* kLockedProperty = "fyrelLocked";
constexpr const char* kLockFilterProperty = "fyrelLockFilter";

// Keeps the mouse, the wheel and the keys away from a locked combo box.
class ComboLock final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->property(kLockedProperty).toBool())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::KeyPress: return true;
        default: return false;
        }
    }
};

// Selects a text box's text once the focus has arrived; a mouse press that gave the focus would
// otherwise place the caret afterwards.
class FocusSelect final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto* box = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        return false;
    }
};

} // namespace

void SetGreyed(QWidget& control, bool greyed)
{
    control.setProperty(kGreyedProperty, greyed);
    QPalette palette = control.palette();
    const QPalette standard = QApplication::palette(&control);
    palette.setBrush(QPalette::Base, greyed ? standard.brush(QPalette::Button) : standard.brush(QPalette::Base));
    control.setPalette(palette);
}

bool IsGreyed(const QWidget& control)
{
    return control.property(kGreyedProperty).toBool();
}

void SetLocked(QWidget& control, bool locked)
{
    control.setProperty(kLockedProperty, locked);
    if (auto* box = qobject_cast<QLineEdit*>(&control)) {
        box->setReadOnly(locked);
    } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        if (!combo->property(kLockFilterProperty).toBool()) {
            combo->setProperty(kLockFilterProperty, true);
            combo->installEventFilter(new ComboLock(combo));
        }
    }
}

bool IsLocked(const QWidget& control)
{
    return control.property(kLockedProperty).toBool();
}

void SelectOption(std::initializer_list<QRadioButton*> buttons, int index)
{
    int i = 0;
    for (QRadioButton* button : buttons) {
        // A selected button of a group can only be cleared with the group rule off for a moment.
        button->setAutoExclusive(false);
        button->setChecked(i == index);
        button->setAutoExclusive(true);
        ++i;
    }
}

void SelectAllOnFocus(QLineEdit& box)
{
    box.installEventFilter(new FocusSelect(&box));
}

QString Shown(const std::string& fileText)
{
    QString text = QString::fromStdString(fileText);
    const int point = static_cast<int>(text.indexOf(QLatin1Char('.')));
    if (point >= 0)
        text.replace(point, 1, document::GetDecimalSeparator());
    return text;
}

char DecimalSeparatorChar()
{
    const QString separator = document::GetDecimalSeparator();
    return separator.isEmpty() ? '.' : separator.at(0).toLatin1();
}

} // namespace fyrel::pages
