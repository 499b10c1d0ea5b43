#pragma once

#include "platform/services/twips.h"

#include <QString>
#include <QTableWidget>

#include <optional>
#include <utility>
#include <vector>

// The input grid of the pages: a text matrix addressed as the system addresses it, with fixed
// rows and columns that hold headings and row labels, and greyed cells that do not apply.
//
// Rows and columns count from 0 and include the fixed ones: with two fixed rows and one fixed
// column, cell (2, 1) is the first data cell. The fixed rows are shown as the column headers (one
// line per fixed row) and the fixed column as the row headers, so they stay in view while the
// body scrolls; the body of the table holds exactly the non-fixed cells, and the current cell is
// always one of them. Nobody types into a cell directly: the in-cell editor (grid_cell_editor.h)
// edits the grid.
//
// Tab and Shift+Tab move the current cell to the next or previous cell that takes a value, passing
// over greyed cells; past the last such cell, or before the first, they leave the grid for the
// control after or before it, so the keyboard never stays caught in a grid. Ctrl+Tab and
// Ctrl+Shift+Tab leave it from any cell.
//
// Signals in the system's terms: Clicked on a mouse release over the grid (over the headings too,
// with the fixed row or column under the mouse), KeyPressed for a typed character (its code, as a
// key-press of the grid delivers it), KeyDown for every key, GotFocus when the grid gains the
// focus, and currentCellChanged when the current cell moves.

namespace fyrel::pagekit {

class Grid : public QTableWidget {
    Q_OBJECT

public:
    Grid(int rows, int cols, int fixedRows, int fixedCols, QWidget* parent = nullptr);

    int Rows() const { return fixedRows_ + rowCount(); }
    int Cols() const { return fixedCols_ + columnCount(); }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    // Changes the number of rows, fixed ones included; texts of the remaining cells stay.
    void SetRows(int rows);

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    // The current cell (Row, Col), never a fixed one. Setting it moves the current cell; a row
    // or column outside the data cells is ignored.
    int Row() const;
    int Col() const;
    void SetCol(int col);
    void SetCurrent(int row, int col);
    // Tab (key Tab) or Shift+Tab (key Backtab) from the cell (row, col): the current cell moves to
    // the next or previous data cell in reading order that is not greyed, on to the next row's or
    // back to the previous row's; when there is none, and always with Ctrl, the focus leaves the
    // grid for the control after or before it in the page's tab order.
    void TabFrom(int row, int col, int key, Qt::KeyboardModifiers modifiers);
    // The text of the current cell.
    QString Text() const { return TextMatrix(Row(), Col()); }
    void SetText(const QString& text) { SetTextMatrix(Row(), Col(), text); }

    // A greyed cell has the button-face background and does not apply; an in-cell editor does not
    // open on it in the grids that test for it. Only data cells can be greyed.
    void SetCellGreyed(int row, int col, bool greyed);
    bool IsCellGreyed(int row, int col) const;

    // Column width in twips (platform/services/twips.h), the fixed column's included. A column is never
    // narrower than its heading, nor the fixed column than its row labels, so that every heading
    // can be read whatever the font.
    void SetColWidth(int col, int twips);
    // The width a column shows, in twips.
    int ColWidth(int col) const;

    // Makes the grid exactly as large as its cells and headings, without scroll bars, so that a
    // layout never cuts a row or a column; it follows later changes of rows, widths and headings.
    void FitToCells();

    // Empties every data cell; fixed texts stay.
    void Clear();

    // The rectangle of a cell in the grid's viewport coordinates.
    QRect CellRect(int row, int col) const;

signals:
    void Clicked(int mouseRow, int mouseCol);
    // keyAscii is the character's code, text the whole character as typed.
    void KeyPressed(int keyAscii, const QString& text);
    void KeyDown(int key);
    void GotFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidgetItem& Item(int row, int col);
    void UpdateHeader(int col);
    void UpdateRowHeader(int row);
    // Applies a column's width: the width asked for, or its heading's where that is wider.
    void ApplyColWidth(int col);
    // The width of the row labels (the fixed column) as the table shows them.
    int LabelWidth() const;
    void Refit();
    // The cell a Tab from (row, col) goes to, or none past the grid's ends.
    std::optional<std::pair<int, int>> NextTabCell(int row, int col, bool forward) const;

    int fixedRows_;
    int fixedCols_;
    // Texts of the fixed cells: fixedRowTexts_[r][c] for the fixed rows (every column),
    // fixedColTexts_[c][r] for the fixed columns below them.
    std::vector<std::vector<QString>> fixedRowTexts_;
    std::vector<std::vector<QString>> fixedColTexts_;
    // The widths asked for, in pixels, by column (fixed ones first); 0 where none was asked.
    std::vector<int> askedWidths_;
    bool fitted_ = false;
};

} // namespace fyrel::pagekit
