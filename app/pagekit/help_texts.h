#pragma once

#include <initializer_list>

class QWidget;

// The "What's This?" texts of a page's controls: the window shows a control's text when the user
// right-clicks it and chooses "What's This?".

namespace fyrel::pagekit {

struct HelpText {
    const char* control; // the control's name ("cmdFire", "msgUserFire", "optHeating(3)")
    const char* text;
};

// Gives each named control of `page` its text. Every name must be a control of the page.
void SetHelpTexts(QWidget& page, std::initializer_list<HelpText> texts);

} // namespace fyrel::pagekit
