#include "app/pagekit/grid_editor/grid_cell_editor.h"

#include "app/pagekit/grid_editor/combo_cell_editor.h"
#include "app/pagekit/grid_editor/grid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace fyrel::pagekit {

namespace {

// The code of a click: it opens an editor as Space does.
constexpr int kClickCode = 32;
// The code that the Delete key opens an editor with, where a grid lets it.
constexpr int kDeleteCode = 46;

// The text box lies 30 twips in from the cell's left and top and is 50 twips narrower and 100
// twips lower than the cell.
constexpr int kTextInsetTwips = 30;
constexpr int kTextNarrowerTwips = 50;
constexpr int kTextLowerTwips = 100;

bool IsEditorKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

// Focus that leaves with the window or into a popup (a combo's list) has not left the editor.
bool IsRealFocusMove(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

// Whether the focus went from the editor to another control. A combo whose own list is open has not
// been left: the first time a list opens, Qt moves the focus into it with an ordinary reason.
bool LeavesEditor(const QWidget& widget, const QFocusEvent& event)
{
    const auto* combo = qobject_cast<const QComboBox*>(&widget);
    return IsRealFocusMove(event) && !(combo != nullptr && combo->view()->isVisible());
}

} // namespace

GridCellEditor::GridCellEditor(bool& ignoreChange, QObject* parent) : QObject(parent), ignoreChange_(ignoreChange) {}

void GridCellEditor::AddGrid(Grid& grid, const GridRules& rules, QLineEdit& textEditor)
{
    GridEntry entry;
    entry.rules = rules;
    entry.text = &textEditor;
    grids_.emplace_back(&grid, entry);
    textEditor.hide();
    textEditor.installEventFilter(this);

    Grid* target = &grid;
    connect(&grid, &Grid::Clicked, this, [this, target](int row, int col) { Clicked(*target, row, col); });
    connect(&grid, &Grid::KeyPressed, this,
            [this, target](int code, const QString& text) { KeyPressed(*target, code, text); });
    connect(&grid, &Grid::KeyDown, this, [this, target](int key) { KeyDown(*target, key); });
    // The grid's gaining the focus and a move of its current cell both commit the open editor.
    connect(&grid, &Grid::GotFocus, this, [this, target] { LeaveCell(*target); });
    connect(&grid, &QTableWidget::currentCellChanged, this, [this, target] { LeaveCell(*target); });
}

void GridCellEditor::SetComboEditor(Grid& grid, int col, ComboCellEditor& combo)
{
    const bool known = std::any_of(grids_.begin(), grids_.end(),
                                   [&combo](const auto& entry) { return entry.second.combos.key(&combo, -1) >= 0; });
    EntryOf(grid).combos.insert(col, &combo);
    // Installed once: installing again would put this filter before those the page added after it.
    if (!known) {
        combo.hide();
        combo.Combo().installEventFilter(this);
    }
}

void GridCellEditor::ClearComboEditor(Grid& grid, int col)
{
    EntryOf(grid).combos.remove(col);
}

bool GridCellEditor::LeaveCell(Grid& grid)
{
    if (!open_ || open_->grid != &grid)
        return false;
    Close(true);
    Recheck();
    return true;
}

bool GridCellEditor::LeaveCell()
{
    return open_ && LeaveCell(*open_->grid);
}

std::optional<GridCellEditor::OpenEditor> GridCellEditor::Open() const
{
    return open_;
}

QString GridCellEditor::EditorText() const
{
    if (!open_)
        return {};
    if (auto* combo = qobject_cast<ComboCellEditor*>(open_->editor))
        return combo->Text();
    return static_cast<QLineEdit*>(open_->editor)->text();
}

QString GridCellEditor::CellText(const Grid& grid, int row, int col) const
{
    if (open_ && open_->grid == &grid && open_->row == row && open_->col == col)
        return EditorText();
    return grid.TextMatrix(row, col);
}

void GridCellEditor::Clicked(Grid& grid, int mouseRow, int mouseCol)
{
    const GridRules& rules = EntryOf(grid).rules;
    if (!rules.clickAnywhereOpens) {
        // The click must end on the current cell, which is always a data cell: a click on a
        // heading or a row label opens nothing.
        if (mouseRow != grid.Row() || mouseCol != grid.Col())
            return;
    }
    if (CurrentCellLocked(grid))
        return;
    OpenOver(grid, kClickCode, QStringLiteral(" "));
    Recheck();
}

void GridCellEditor::KeyPressed(Grid& grid, int keyAscii, const QString& text)
{
    if (!CurrentCellLocked(grid))
        OpenOver(grid, keyAscii, text);
    Recheck();
}

void GridCellEditor::KeyDown(Grid& grid, int key)
{
    const GridRules& rules = EntryOf(grid).rules;
    const bool locked = CurrentCellLocked(grid);
    if (key == Qt::Key_F2) {
        if (!locked)
            OpenOver(grid, kClickCode, QStringLiteral(" "));
    } else if (key == Qt::Key_Delete && rules.deleteOpensEditor) {
        if (!locked)
            OpenOver(grid, kDeleteCode, QString());
    } else if (key == Qt::Key_Delete && rules.deleteEmptiesCell && !grid.Text().isEmpty()) {
        grid.SetText(QString());
        emit CellEdited(&grid, grid.Row(), grid.Col());
    }
    Recheck();
}

bool GridCellEditor::CurrentCellLocked(const Grid& grid)
{
    return EntryOf(grid).rules.greyedCellsLocked && grid.IsCellGreyed(grid.Row(), grid.Col());
}

void GridCellEditor::OpenOver(Grid& grid, int keyAscii, const QString& typed)
{
    // The old cell is always committed before a new editor opens.
    if (open_)
        LeaveCell(*open_->grid);
    editingGrid_ = &grid;
    emit Opening(&grid);
    grid.scrollToItem(grid.item(grid.Row() - grid.FixedRows(), grid.Col() - grid.FixedCols()));
    QWidget* editor = EditorFor(grid, grid.Col());
    if (auto* combo = qobject_cast<ComboCellEditor*>(editor))
        OpenCombo(*combo, grid, keyAscii, typed);
    else
        OpenText(*static_cast<QLineEdit*>(editor), grid, keyAscii, typed);
}

void GridCellEditor::OpenText(QLineEdit& editor, Grid& grid, int keyAscii, const QString& typed)
{
    if (keyAscii >= 0 && keyAscii <= EntryOf(grid).rules.lastCopyingCode) {
        ignoreChange_ = true;
        editor.setText(grid.Text());
        editor.selectAll();
        ignoreChange_ = false;
    } else {
        // The typed character replaces the text and is an edit of the page.
        editor.setText(typed);
        editor.setCursorPosition(static_cast<int>(typed.size()));
    }
    const QRect cell = CellInParentOf(grid, editor);
    const int inset = platform::Pixels(kTextInsetTwips);
    editor.setGeometry(cell.left() + inset, cell.top() + inset,
                       std::max(cell.width() - platform::Pixels(kTextNarrowerTwips), 1),
                       std::max(cell.height() - platform::Pixels(kTextLowerTwips), 1));
    open_ = OpenEditor{&editor, &grid, grid.Row(), grid.Col()};
    editor.show();
    editor.raise();
    editor.setFocus(Qt::OtherFocusReason);
}

void GridCellEditor::OpenCombo(ComboCellEditor& combo, Grid& grid, int keyAscii, const QString& typed)
{
    QComboBox& list = combo.Combo();
    if (combo.IsEditable()) {
        // An editable combo is filled as a text editor is.
        if (keyAscii >= 0 && keyAscii <= EntryOf(grid).rules.lastCopyingCode) {
            ignoreChange_ = true;
            list.setEditText(grid.Text());
            ignoreChange_ = false;
        } else {
            list.setEditText(typed);
        }
    } else if (keyAscii == kClickCode) {
        // The item equal to the cell's text; with none equal the list keeps what it showed last.
        const int index = list.findText(grid.Text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        ignoreChange_ = true;
        if (index >= 0)
            list.setCurrentIndex(index);
        ignoreChange_ = false;
    } else if (keyAscii >= 0 && keyAscii <= 0xFFFF) {
        // A letter picks its item as the user's choice: the page counts it as an edit, since the
        // commit that follows writes it into the cell.
        const int index = combo.IndexForLetter(QChar(keyAscii));
        if (index >= 0)
            list.setCurrentIndex(index);
    }
    combo.PlaceOver(CellInParentOf(grid, combo));
    open_ = OpenEditor{&combo, &grid, grid.Row(), grid.Col()};
    combo.show();
    combo.raise();
    list.show();
    list.setFocus(Qt::OtherFocusReason);
    if (QLineEdit* text = list.lineEdit()) {
        // Caret at the end of the text, nothing selected.
        text->deselect();
        text->setCursorPosition(static_cast<int>(text->text().size()));
    }
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return false;
    // The editor as the open state knows it: a text box, or the frame of a combo box.
    QWidget* editor = qobject_cast<QComboBox*>(widget) != nullptr ? widget->parentWidget() : widget;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The editor's keys are the editor's, whatever shortcuts the window holds.
        if (IsEditorKey(static_cast<QKeyEvent*>(event)->key()))
            event->accept();
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        return open_ && open_->editor == editor && EditorKey(*widget, key->key(), key->modifiers());
    }
    case QEvent::FocusIn:
        if (IsRealFocusMove(*static_cast<QFocusEvent*>(event))) {
            emit EditorFocusChanged(true);
            emit EditorFocused(editor);
        }
        return false;
    case QEvent::FocusOut:
        if (LeavesEditor(*widget, *static_cast<QFocusEvent*>(event))) {
            if (open_ && open_->editor == editor)
                Close(true);
            emit EditorFocusChanged(false);
            Recheck();
        }
        return false;
    default: return false;
    }
}

bool GridCellEditor::EditorKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers)
{
    Grid& grid = *open_->grid;
    const int row = open_->row;
    const int col = open_->col;
    auto* text = qobject_cast<QLineEdit*>(&widget);
    const bool caretAware = text != nullptr && EntryOf(grid).rules.caretAwareArrows;
    const bool nothingSelected = text != nullptr && !text->hasSelectedText();

    // Writes (or, for Esc, drops) the text, gives the focus back to the grid and moves the current
    // cell one step when the grid has a data cell there.
    const auto finish = [&](bool write, int toRow, int toCol) {
        Close(write, &grid);
        if (toRow != row || toCol != col)
            grid.SetCurrent(toRow, toCol);
        Recheck();
        return true;
    };
    switch (key) {
    case Qt::Key_Escape: return finish(false, row, col);
    case Qt::Key_Return:
    case Qt::Key_Enter: return finish(true, row, col);
    case Qt::Key_Left:
        if (caretAware && !(nothingSelected && text->cursorPosition() == 0))
            break;
        return finish(true, row, col > grid.FixedCols() ? col - 1 : col);
    case Qt::Key_Right:
        if (caretAware && !(nothingSelected && text->cursorPosition() == text->text().size()))
            break;
        return finish(true, row, col < grid.Cols() - 1 ? col + 1 : col);
    case Qt::Key_Up:
        if (text == nullptr)
            return false; // the combo's list moves its selection
        return finish(true, row > grid.FixedRows() ? row - 1 : row, col);
    case Qt::Key_Down:
        if (text == nullptr)
            return false;
        return finish(true, row < grid.Rows() - 1 ? row + 1 : row, col);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Written into its own cell before the current cell moves or the focus leaves the grid.
        Close(true, &grid);
        grid.TabFrom(row, col, key, modifiers);
        Recheck();
        return true;
    default: break;
    }
    // Any other key edits the text as usual; the check follows every key in a text editor.
    if (text != nullptr)
        Recheck();
    return false;
}

void GridCellEditor::Close(bool write, QWidget* focusTo)
{
    if (!open_)
        return;
    const OpenEditor closing = *open_;
    // Closed before anything else runs, so that the focus leaving the editor commits nothing twice.
    open_.reset();
    if (write) {
        const QString text = [&closing] {
            if (auto* combo = qobject_cast<ComboCellEditor*>(closing.editor))
                return combo->Text();
            return static_cast<QLineEdit*>(closing.editor)->text();
        }();
        if (closing.grid->TextMatrix(closing.row, closing.col) != text) {
            closing.grid->SetTextMatrix(closing.row, closing.col, text);
            emit CellEdited(closing.grid, closing.row, closing.col);
        }
    }
    // The focus goes where it belongs before the editor disappears, so that hiding it does not
    // hand the focus to whatever control follows it.
    if (focusTo != nullptr)
        focusTo->setFocus(Qt::OtherFocusReason);
    closing.editor->hide();
}

void GridCellEditor::Recheck()
{
    if (recheck_)
        recheck_();
}

QWidget* GridCellEditor::EditorFor(Grid& grid, int col)
{
    GridEntry& entry = EntryOf(grid);
    if (ComboCellEditor* combo = entry.combos.value(col, nullptr))
        return combo;
    return entry.text;
}

GridCellEditor::GridEntry& GridCellEditor::EntryOf(const Grid& grid)
{
    // Only registered grids reach the editor: their signals are connected by AddGrid.
    const auto found =
        std::find_if(grids_.begin(), grids_.end(), [&grid](const auto& entry) { return entry.first == &grid; });
    Q_ASSERT(found != grids_.end());
    return found->second;
}

QRect GridCellEditor::CellInParentOf(const Grid& grid, const QWidget& editor) const
{
    const QRect cell = grid.CellRect(grid.Row(), grid.Col());
    const QWidget* container = editor.parentWidget();
    const QPoint topLeft = container->mapFromGlobal(grid.viewport()->mapToGlobal(cell.topLeft()));
    return {topLeft, cell.size()};
}

} // namespace fyrel::pagekit
