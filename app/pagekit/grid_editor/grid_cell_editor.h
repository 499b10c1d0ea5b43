#pragma once

#include <QHash>
#include <QObject>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

// The in-cell editor of the input grids: one controller gives every grid the same key and commit
// behaviour. A page makes one controller for its grids and registers each grid with its text
// editor and the combo editors of its columns; a combo editor may serve columns of several grids
// (the variation list of the openings and of the horizontal groups).
//
// Opening. A click on the grid, a character typed on it, or F2 opens the editor of the current
// cell's column over that cell (F2 as a click does). Space, a click and the control characters up
// to "*" (codes 0 to 42, or to the grid's own last copying code) copy
// the cell's text into the editor with the whole text selected (under IgnoreChange, so that this
// copy marks nothing changed); any other character replaces the text and leaves the caret after it
// (marked changed by the page's change handler). A combo editor selects the item equal to the
// cell's text on Space or a click (its selection stays when none is equal) and the item of its
// letter table on a letter.
//
// Keys in an open editor. Esc closes it without writing; Enter writes and gives the focus back to
// the grid; the arrows write and move the current cell one step when the grid has a cell there
// (a combo editor leaves Up and Down to its list; with caret-aware arrows Left and Right first move
// the caret within the text). Tab and Shift+Tab write and move to the next or previous cell of the
// same grid that takes a value, or on to the next control past the grid's ends; Ctrl+Tab writes
// and leaves the grid (Grid::TabFrom). Enter and Esc never reach the page's OK and Cancel while an
// editor has the focus.
//
// Commit. The text of the open editor goes into the cell it was opened over, unchanged (the
// editor validates nothing; the page's check greys OK), when the current cell moves, when the grid
// gains the focus, when the editor loses the focus (not while a combo's own list is open), and when
// a page calls LeaveCell. A commit with no editor open does nothing. A combo with no item selected
// empties the cell.
//
// The page's check runs after every key in the grid or in a text editor, after every opening and
// after every commit, so that OK always follows the cells.

namespace fyrel::pagekit {

class ComboCellEditor;
class Grid;

// How one grid differs from the others.
struct GridRules {
    // A click anywhere on the grid, headings included, opens the editor over the current cell.
    // Otherwise the click must be released on the current cell, which is a data cell.
    bool clickAnywhereOpens = false;
    // Greyed cells take no editor, by click or by key. Otherwise only the page's check guards them.
    bool greyedCellsLocked = false;
    // Delete empties the current cell.
    bool deleteEmptiesCell = false;
    // Left and Right move the caret within the text, and leave the cell only from its start or
    // end with nothing selected.
    bool caretAwareArrows = false;
    // The last character code that opens the editor on the cell's own text instead of typing
    // itself: "*" in most grids; "." where plus, comma, minus and full stop must not start a new
    // number over the old one.
    int lastCopyingCode = 42;
    // Delete opens the editor over the current cell with its text selected, so that a second
    // Delete empties it. It opens as the character code 46 does.
    bool deleteOpensEditor = false;
};

class GridCellEditor : public QObject {
    Q_OBJECT

public:
    // ignoreChange: the window's IgnoreChange, set while an opening editor copies its cell.
    GridCellEditor(bool& ignoreChange, QObject* parent = nullptr);

    // Registers a grid with its text editor (a line edit placed in the page, hidden until used).
    // Several grids may share one text editor (the three opening-law tables).
    void AddGrid(Grid& grid, const GridRules& rules, QLineEdit& textEditor);
    // The combo editor for one column of a grid registered before; the column's cells are edited
    // with it instead of the text editor.
    void SetComboEditor(Grid& grid, int col, ComboCellEditor& combo);
    // The column's cells go back to the grid's text editor.
    void ClearComboEditor(Grid& grid, int col);
    // The page's check: runs it and enables or greys the page's OK.
    void SetCheck(std::function<void()> recheck) { recheck_ = std::move(recheck); }

    // The commit of a grid ("leave cell"): when an editor is open over it, writes the editor's text
    // into the cell it was opened over and closes it. Pages call it before they act on the grid
    // (row popups, charts). Returns whether an editor was open.
    bool LeaveCell(Grid& grid);
    // Closes any open editor with a commit.
    bool LeaveCell();

    // The open editor, if any: the widget that edits (a line edit or the combo's frame), the grid
    // and the cell under it.
    struct OpenEditor {
        QWidget* editor = nullptr;
        Grid* grid = nullptr;
        int row = 0;
        int col = 0;
    };
    std::optional<OpenEditor> Open() const;
    // The text the open editor would write, or an empty text when none is open. Checks read this
    // in place of the cell under it.
    QString EditorText() const;
    // The text of a cell as a check reads it: the open editor's over the cell it edits (it has not
    // written it yet), else the cell's own.
    QString CellText(const Grid& grid, int row, int col) const;
    // The grid whose editor was opened last (EditingGrid).
    Grid* EditingGrid() const { return editingGrid_; }

signals:
    // An editor is about to open over the grid's current cell, the previous one committed: a page
    // that chooses or fills the column's editor by its own state does so now.
    void Opening(Grid* grid);
    // An editor gained (true) or lost (false) the focus: while one has it, the page's OK and
    // Cancel are no default and cancel buttons.
    void EditorFocusChanged(bool editorHasFocus);
    // An editor received the focus (the layers page shows the picture of its section).
    void EditorFocused(QWidget* editor);
    // A commit or the Delete key changed the text of a cell. The page marks itself changed: a value
    // the user put into a cell is never left out of the unsaved changes.
    void CellEdited(Grid* grid, int row, int col);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct GridEntry {
        GridRules rules;
        QLineEdit* text = nullptr;
        QHash<int, ComboCellEditor*> combos;
    };

    void Clicked(Grid& grid, int mouseRow, int mouseCol);
    void KeyPressed(Grid& grid, int keyAscii, const QString& text);
    void KeyDown(Grid& grid, int key);
    // A greyed current cell in a grid whose greyed cells take no editor.
    bool CurrentCellLocked(const Grid& grid);
    void OpenOver(Grid& grid, int keyAscii, const QString& typed);
    void OpenText(QLineEdit& editor, Grid& grid, int keyAscii, const QString& typed);
    void OpenCombo(ComboCellEditor& combo, Grid& grid, int keyAscii, const QString& typed);
    bool EditorKey(QWidget& editor, int key, Qt::KeyboardModifiers modifiers);
    // Writes the open editor's text into its cell (unless write is false), closes it and gives
    // the focus to focusTo when one is named.
    void Close(bool write, QWidget* focusTo = nullptr);
    void Recheck();
    QWidget* EditorFor(Grid& grid, int col);
    GridEntry& EntryOf(const Grid& grid);
    QRect CellInParentOf(const Grid& grid, const QWidget& editor) const;

    bool& ignoreChange_;
    std::function<void()> recheck_;
    std::vector<std::pair<const Grid*, GridEntry>> grids_;
    std::optional<OpenEditor> open_;
    Grid* editingGrid_ = nullptr;
};

// Ties a grid editor to its page (the page base of app/pagekit/page.h, or anything with the same
// three members): the editor runs the page's check, takes the page's OK and Cancel off Enter and
// Esc while it has the focus, and marks the page changed when it changes a cell.
template <typename PageT>
void ConnectToPage(GridCellEditor& cells, PageT& page)
{
    cells.SetCheck([&page] { page.Recheck(); });
    QObject::connect(&cells, &GridCellEditor::EditorFocusChanged, &page,
                     [&page](bool editorHasFocus) { page.SetDefaultButtonsActive(!editorHasFocus); });
    QObject::connect(&cells, &GridCellEditor::CellEdited, &page, [&page] { page.MarkChanged(); });
}

} // namespace fyrel::pagekit
