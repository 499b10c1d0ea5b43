/*
 * Runs the right-click row menu of the registered grids and its two commands. A right-button press
 * on a row label reaches eventFilter, which turns the position into a grid row for OpenRowMenu;
 * that stores the grid and row and shows the menu without waiting for a choice. The chosen action
 * later calls DeleteRow or InsertRow, which work on the stored pair and do nothing if no menu has
 * been opened.
 */
#include "app/pages/compartment/row_commands.h"

#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"
#include "app/pages/compartment/layers_grids.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

namespace fyrel::pages {

RowCommands::RowCommands(pagekit::GridCellEditor& cells, std::function<void()> afterCommand, QWidget& menuParent)
    : QObject(&menuParent), cells_(cells), afterCommand_(std::move(afterCommand)), menu_(new QMenu(&menuParent))
{
    menu_->setObjectName(QStringLiteral("mnuFlexGridSimple"));
    QAction* remove = menu_->addAction(QStringLiteral("Delete Row"));
    remove->setObjectName(QStringLiteral("mnuDeleteRowSimple"));
    QAction* insert = menu_->addAction(QStringLiteral("Insert Row"));
    insert->setObjectName(QStringLiteral("mnuInsertRowSimple"));
    connect(remove, &QAction::triggered, this, &RowCommands::DeleteRow);
    connect(insert, &QAction::triggered, this, &RowCommands::InsertRow);
}

void RowCommands::AddGrid(pagekit::Grid& grid, int lastColumn)
{
    grids_.push_back({&grid, lastColumn});
    // The row labels are the grid's row headers.
    grid.verticalHeader()->viewport()->installEventFilter(this);
}

// The result points into grids_, so it holds only until the next AddGrid. A null grid, as before
// the first menu, matches no entry and gives null.
const RowCommands::Served* RowCommands::Find(const pagekit::Grid* grid) const
{
    const auto found = std::find_if(grids_.begin(), grids_.end(), [grid](const Served& s) { return s.grid == grid; });
    return found == grids_.end() ? nullptr : &*found;
}

bool RowCommands::OpenRowMenu(pagekit::Grid& grid, int mouseRow, int mouseCol, const QPoint& globalPos)
{
    const Served* served = Find(&grid);
    if (served == nullptr || mouseCol != 0 || mouseRow < grid.FixedRows() || mouseRow >= grid.Rows())
        return false;
    // Must come before SetCurrent, so that the open edit ends in the cell it belongs to.
    cells_.LeaveCell(grid);
    popupRow_ = mouseRow;
    grid.SetCurrent(mouseRow, 1);
    editingGrid_ = &grid;
    menu_->popup(globalPos);
    return true;
}

// Starts at column 1, so the label in column 0 stays in place.
void RowCommands::CopyRow(pagekit::Grid& grid, int from, int to, int lastColumn)
{
    for (int col = 1; col <= lastColumn; ++col)
        grid.SetTextMatrix(to, col, grid.TextMatrix(from, col));
}

void RowCommands::DeleteRow()
{
    const Served* served = Find(editingGrid_);
    if (served == nullptr)
        return;
    pagekit::Grid& grid = *served->grid;
    const int last = grid.Rows() - 1;
    // Runs downwards so that each row is read before it is overwritten: with last 4 and popupRow_
    // 2, row 3 goes to 2, 4 goes to 3, and row 4 is cleared.
    for (int row = popupRow_; row < last; ++row)
        CopyRow(grid, row + 1, row, served->lastColumn);
    ClearRow(grid, last, served->lastColumn);
    afterCommand_();
}

void RowCommands::InsertRow()
{
    const Served* served = Find(editingGrid_);
    if (served == nullptr)
        return;
    pagekit::Grid& grid = *served->grid;
    // Runs upwards, since the other direction would repeat the chosen row all the way down: with
    // last row 4 and popupRow_ 2, 3 goes to 4, 2 goes to 3, and row 2 is cleared.
    for (int row = grid.Rows() - 1; row > popupRow_; --row)
        CopyRow(grid, row - 1, row, served->lastColumn);
    ClearRow(grid, popupRow_, served->lastColumn);
    afterCommand_();
}

bool RowCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton)
        return false;
    for (const Served& served : grids_) {
        QHeaderView* labels = served.grid->verticalHeader();
        if (watched != labels->viewport())
            continue;
        const int index = labels->logicalIndexAt(mouse->position().toPoint().y());
        // A press below the last label has no section.
        if (index < 0)
            return false;
        // Header sections count data rows from 0, grid rows include the fixed ones: with two fixed
        // rows, section 0 is grid row 2.
        return OpenRowMenu(*served.grid, index + served.grid->FixedRows(), 0, mouse->globalPosition().toPoint());
    }
    return false;
}

} // namespace fyrel::pages
