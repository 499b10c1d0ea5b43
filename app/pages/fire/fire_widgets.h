#pragma once

#include <QString>

#include <initializer_list>
#include <string>

class QLineEdit;
class QRadioButton;
class QWidget;

// How the fire page marks the state of its fields, and the small conversions its labels need.
//
// Two background colours carry state on the page: the button face ("greyed") for a field that
// does not apply or is filled by the program, the window background for one the user types. A
// greyed field is also locked (read-only) or disabled, as each step of the page decides; the
// change handler of the combustion fields ignores a greyed field.

namespace fyrel::pages {

// Gives a control the button-face background (greyed) or the window background back.
void SetGreyed(QWidget& control, bool greyed);
bool IsGreyed(const QWidget& control);

// Locks a control: a text box becomes read-only, a combo box ignores the mouse and the keys (its
// selection can still be set by the program).
void SetLocked(QWidget& control, bool locked);
bool IsLocked(const QWidget& control);

// Selects the button `index` of an option group, or none for -1, without the one-of-many rule
// keeping a button selected.
void SelectOption(std::initializer_list<QRadioButton*> buttons, int index);

// A text box selects its whole text when it gains the focus.
void SelectAllOnFocus(QLineEdit& box);

// A number text of the calculations ("." as decimal point) as the user sees it: with the locale's
// decimal separator.
QString Shown(const std::string& fileText);

// The locale's decimal separator as one character, for the user fire table's number reading.
char DecimalSeparatorChar();

} // namespace fyrel::pages
