#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class QMenu;
class QWidget;

// The row commands of the layers and openings grids: a right-button press on the label of a data
// row commits any open in-cell editor of that grid and opens the popup menu mnuFlexGridSimple,
// "Delete Row" and "Insert Row". Both grids have a fixed number of data rows: a deletion moves the
// rows below up and leaves the last row empty, an insertion drops the last row and leaves an empty
// row in place of the chosen one. The labels keep numbering the rows from 1. Only the grid changes;
// the page's OK takes its rows into the stores.

namespace fyrel::pagekit {
class Grid;
class GridCellEditor;
} // namespace fyrel::pagekit

namespace fyrel::pages {

class RowCommands : public QObject {
    Q_OBJECT

public:
    // afterCommand runs after each command: the page's check, and its changed mark.
    RowCommands(pagekit::GridCellEditor& cells, std::function<void()> afterCommand, QWidget& menuParent);

    // A grid whose rows the menu serves, with its last data column.
    void AddGrid(pagekit::Grid& grid, int lastColumn);

    // The grid's MouseDown with the right button over (mouseRow, mouseCol): nothing unless it is
    // the label of a data row; otherwise the open editor is committed, the row becomes PopupRow
    // and the grid's current row, and the menu pops up at globalPos.
    bool OpenRowMenu(pagekit::Grid& grid, int mouseRow, int mouseCol, const QPoint& globalPos);

    // mnuDeleteRowSimple.Click and mnuInsertRowSimple.Click, on the grid of the last menu.
    void DeleteRow();
    void InsertRow();

    QMenu& Menu() const { return *menu_; }
    int PopupRow() const { return popupRow_; }
    pagekit::Grid* EditingGrid() const { return editingGrid_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Served {
        pagekit::Grid* grid;
        int lastColumn;
    };
    const Served* Find(const pagekit::Grid* grid) const;
    void CopyRow(pagekit::Grid& grid, int from, int to, int lastColumn);

    pagekit::GridCellEditor& cells_;
    std::function<void()> afterCommand_;
    QMenu* menu_;
    std::vector<Served> grids_;
    pagekit::Grid* editingGrid_ = nullptr;
    int popupRow_ = 0;
};

} // namespace fyrel::pages
