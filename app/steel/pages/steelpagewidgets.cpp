/*
 * Helpers for the steel pages' widgets: indexed object names, captions tied to their input, and
 * text boxes locked without being disabled.
 */
#include "app/steel/pages/steelpagewidgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace fyrel::steel {

QString ArrayName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLabel* Caption(QWidget* parent, const QString& name, const QString& text, QWidget* buddy)
{
    auto* label = Named<QLabel>(parent, name, text);
    if (buddy != nullptr)
        label->setBuddy(buddy);
    return label;
}

void SetLocked(QWidget& textBox, bool locked)
{
    // Any widget other than a line edit only changes its background here.
    if (auto* edit = qobject_cast<QLineEdit*>(&textBox))
        edit->setReadOnly(locked);
    QPalette palette = textBox.palette();
    // Colours come from the application's palette, so unlocking restores the standard background
    // whatever the box had before.
    const QPalette standard = QApplication::palette(&textBox);
    palette.setColor(QPalette::Base, locked ? standard.color(QPalette::Button) : standard.color(QPalette::Base));
    textBox.setPalette(palette);
}

} // namespace fyrel::steel
