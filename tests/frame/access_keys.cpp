#include "access_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QWidget>

#include <utility>
#include <vector>

namespace fyrel::frame::test {

namespace {

// One place an access key leads to: its key ("Alt+S"), and the caption and name that tell it.
struct KeyOwner {
    QString key;
    QString what;
};

void Add(std::vector<KeyOwner>& owners, const QString& caption, const QString& name)
{
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty())
        owners.push_back({key.toString(), QStringLiteral("\"%1\" (%2)").arg(caption, name)});
}

void AddActions(std::vector<KeyOwner>& owners, const QList<QAction*>& actions)
{
    for (const QAction* action : actions) {
        if (action->isVisible() && !action->isSeparator())
            Add(owners, action->text(), action->objectName());
    }
}

void AppendClashes(const std::vector<KeyOwner>& owners, const QString& where, QStringList& clashes)
{
    QHash<QString, QString> first;
    for (const KeyOwner& owner : owners) {
        const auto found = first.constFind(owner.key);
        if (found == first.constEnd())
            first.insert(owner.key, owner.what);
        else
            clashes << QStringLiteral("%1 %2: %3 and %4").arg(where, owner.key, *found, owner.what);
    }
}

// Whether the control shows in the window itself, not hidden and not in a window of its own.
bool ShownIn(const QWidget& control, const QWidget& window)
{
    return control.window() == &window && control.isVisibleTo(&window);
}

} // namespace

QStringList AccessKeyClashes(const QWidget& window)
{
    QStringList clashes;
    std::vector<KeyOwner> owners;
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (ShownIn(*bar, window))
            AddActions(owners, bar->actions());
    }
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!ShownIn(*control, window))
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            Add(owners, button->text(), button->objectName());
        } else if (const auto* label = qobject_cast<const QLabel*>(control);
                   label != nullptr && label->buddy() != nullptr) {
            Add(owners, label->text(), label->buddy()->objectName());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            Add(owners, group->title(), group->objectName());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->isTabVisible(i))
                    Add(owners, tabs->tabText(i), tabs->objectName());
            }
        }
    }
    AppendClashes(owners, window.objectName(), clashes);

    // Each menu is a scope of its own: its items.
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        if (menu->parentWidget() == nullptr || menu->parentWidget()->window() != &window)
            continue;
        std::vector<KeyOwner> items;
        AddActions(items, menu->actions());
        AppendClashes(items, window.objectName() + QStringLiteral(" menu ") + menu->title(), clashes);
    }
    return clashes;
}

} // namespace fyrel::frame::test
