/*
 * Copies the values of a page's controls into a table keyed by objectName and writes them back on
 * demand. Take and Restore both walk the page's descendants and ask BelongsToPage about ownership,
 * so a control passed over on taking is never written on restoring. Each kind of control maps to
 * one alternative of the Value variant, and a restore writes only where both the control's class
 * and the stored alternative fit. Restoring with nothing taken writes no control. The kept names
 * survive a new Take, which replaces only the values.
 */
#include "app/pagekit/snapshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>

namespace fyrel::pagekit {

namespace {

// Qt names its own inner widgets "qt_..."; they are parts of a control, not controls.
bool IsControlName(const QString& name)
{
    // A nameless widget has no key to be stored under, so it counts as no control.
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// The name shared by every member of a control array: "fraParameters(3)" -> "fraParameters".
QString ArrayName(const QString& name)
{
    // A name without a parenthesis comes back whole, so a page frame that is no array member still
    // matches itself.
    const auto open = name.indexOf(QLatin1Char('('));
    return open < 0 ? name : name.left(open);
}

bool IsImage(const QWidget& control)
{
    // Images are told by their name's prefix, not by class, and the comparison is case-sensitive.
    return control.objectName().startsWith(QLatin1String("img"));
}

QString CellText(const QTableWidget& grid, int row, int col)
{
    // QTableWidget returns null for a cell that was never given an item; such a cell reads as
    // empty text.
    const QTableWidgetItem* item = grid.item(row, col);
    return item != nullptr ? item->text() : QString();
}

void SetCellText(QTableWidget& grid, int row, int col, const QString& text)
{
    // An existing item is reused so that its flags, alignment and colours survive. A new item is
    // owned by the grid once set.
    if (QTableWidgetItem* item = grid.item(row, col))
        item->setText(text);
    else
        grid.setItem(row, col, new QTableWidgetItem(text));
}

// An option button selected or not, written as the system writes Value: selecting one clears the
// others of its group by themselves; clearing the selected one needs its exclusivity lifted.
void SetOption(QRadioButton& option, bool selected)
{
    if (selected || !option.isChecked()) {
        option.setChecked(selected);
        return;
    }
    // Qt ignores setChecked(false) on the checked member of an auto-exclusive group, so the flag
    // is lifted for the one call and then put back as it was. Suppose A is selected and B was kept
    // as selected: if A comes first it is cleared here, leaving none selected until B's turn; if B
    // comes first, selecting it clears A, and A later takes the short path above.
    const bool exclusive = option.autoExclusive();
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(exclusive);
}

} // namespace

bool PageSnapshot::BelongsToPage(const QWidget& control, const QWidget& page)
{
    for (const QWidget* container = control.parentWidget(); container != nullptr;
         container = container->parentWidget()) {
        const QString name = container->objectName();
        if (!IsControlName(name))
            continue; // a layout widget or a part of a control: look through it
        // A control in a picture box is passed over, whatever the box lies in.
        if (name.startsWith(QLatin1String("pic")))
            return false;
        // The nearest named ancestor decides alone: a frame of another name inside the page ends
        // the search here, although the page lies further up.
        return ArrayName(name) == ArrayName(page.objectName());
    }
    return false;
}

void PageSnapshot::Take(const QWidget& page)
{
    values_.clear();
    // findChildren descends through all levels, so controls of nested frames turn up too and
    // BelongsToPage has to sort them out. Names must be unique within a page: a second control of
    // the same name would overwrite the first one's entry.
    for (const QWidget* control : page.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (!IsControlName(name) || !BelongsToPage(*control, page))
            continue;
        if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
            values_.insert(name, static_cast<int>(check->checkState()));
        } else if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
            values_.insert(name, option->isChecked());
        } else if (const auto* grid = qobject_cast<const QTableWidget*>(control)) {
            // Cells are appended row by row, so a cell's place in the list is row * cols + col:
            // with 3 columns, row 1, column 2 is entry 5.
            GridValue value{grid->rowCount(), grid->columnCount(), {}};
            for (int row = 0; row < value.rows; ++row)
                for (int col = 0; col < value.cols; ++col)
                    value.cells.append(CellText(*grid, row, col));
            values_.insert(name, value);
        } else if (IsImage(*control)) {
            // isHidden tells the image's own state. isVisible would also be false while the page
            // around it is hidden, and every image would then be stored as invisible.
            values_.insert(name, !control->isHidden());
        } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
            std::vector<bool> selected;
            for (int i = 0; i < list->count(); ++i)
                selected.push_back(list->item(i)->isSelected());
            values_.insert(name, selected);
        } else if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
            // An index of -1, meaning no selection, is kept like any other.
            ComboValue value{{}, combo->currentIndex()};
            for (int i = 0; i < combo->count(); ++i)
                value.entries.append(combo->itemText(i));
            values_.insert(name, value);
        } else if (const auto* text = qobject_cast<const QLineEdit*>(control)) {
            values_.insert(name, text->text());
        } else if (const auto* updown = qobject_cast<const QSpinBox*>(control)) {
            values_.insert(name, updown->value());
        }
    }
}

void PageSnapshot::Restore(QWidget& page, bool& ignoreChange) const
{
    ignoreChange = true;
    for (QWidget* control : page.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        const auto kept = values_.constFind(name);
        // A name without an entry, such as that of a control created after Take, is left alone.
        if (kept == values_.cend() || keep_.contains(name) || !BelongsToPage(*control, page))
            continue;
        const Value& value = kept.value();
        // A control that changed its kind since the snapshot was taken keeps its value.
        if (auto* check = qobject_cast<QCheckBox*>(control); check && std::holds_alternative<int>(value)) {
            check->setCheckState(static_cast<Qt::CheckState>(std::get<int>(value)));
        } else if (auto* option = qobject_cast<QRadioButton*>(control); option && std::holds_alternative<bool>(value)) {
            SetOption(*option, std::get<bool>(value));
        } else if (auto* grid = qobject_cast<QTableWidget*>(control);
                   grid && std::holds_alternative<GridValue>(value)) {
            const GridValue& cells = std::get<GridValue>(value);
            // The grid may have been resized since Take. Only the overlap is written; extra cells
            // of the present grid keep their text.
            const int rows = std::min(cells.rows, grid->rowCount());
            const int cols = std::min(cells.cols, grid->columnCount());
            // The index uses the kept width, not the overlap's. With 4 columns kept and 3 now, row
            // 1 starts at entry 4; multiplying by 3 would start it at the last cell of row 0.
            for (int row = 0; row < rows; ++row)
                for (int col = 0; col < cols; ++col)
                    SetCellText(*grid, row, col, cells.cells.at(row * cells.cols + col));
        } else if (IsImage(*control) && std::holds_alternative<bool>(value)) {
            control->setHidden(!std::get<bool>(value));
        } else if (auto* list = qobject_cast<QListWidget*>(control);
                   list && std::holds_alternative<std::vector<bool>>(value)) {
            const auto& selected = std::get<std::vector<bool>>(value);
            // Entries added since Take keep their present selection, and flags of entries that are
            // gone are dropped.
            const int count = std::min(list->count(), static_cast<int>(selected.size()));
            for (int i = 0; i < count; ++i)
                list->item(i)->setSelected(selected[static_cast<std::size_t>(i)]);
        } else if (auto* combo = qobject_cast<QComboBox*>(control);
                   combo && std::holds_alternative<ComboValue>(value)) {
            // The entries go back silently; setting the selection afterwards raises the combo's
            // change as the system's ListIndex does.
            const ComboValue& entries = std::get<ComboValue>(value);
            {
                // Filling an empty combo can make Qt select the first entry by itself. Resetting
                // to -1 while signals are blocked makes the later call a real change even for
                // index 0, which would otherwise raise nothing. A kept index of -1 leaves the
                // combo unselected and raises no change.
                const QSignalBlocker quiet(combo);
                combo->clear();
                combo->addItems(entries.entries);
                combo->setCurrentIndex(-1);
            }
            combo->setCurrentIndex(entries.index);
        } else if (auto* text = qobject_cast<QLineEdit*>(control); text && std::holds_alternative<QString>(value)) {
            text->setText(std::get<QString>(value));
        } else if (auto* updown = qobject_cast<QSpinBox*>(control); updown && std::holds_alternative<int>(value)) {
            updown->setValue(std::get<int>(value));
        }
    }
    ignoreChange = false;
}

} // namespace fyrel::pagekit
