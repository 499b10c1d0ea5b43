/*
 * Finds controls by object name to attach their help, so they must exist and be named beforehand.
 */
#include "app/pagekit/help_texts.h"

#include <QWidget>

namespace fyrel::pagekit {

void SetHelpTexts(QWidget& page, std::initializer_list<HelpText> texts)
{
    for (const HelpText& help : texts) {
        QWidget* control = page.findChild<QWidget*>(QString::fromLatin1(help.control));
        Q_ASSERT_X(control != nullptr, "SetHelpTexts", help.control);
        // With asserts compiled out, an unknown name is skipped.
        if (control != nullptr)
            control->setWhatsThis(QString::fromUtf8(help.text));
    }
}

} // namespace fyrel::pagekit
