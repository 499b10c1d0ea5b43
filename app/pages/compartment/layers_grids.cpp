/*
 * Writes the fixed texts and column widths of the three grids through one shared routine. The
 * public functions differ only in the column table, the label width and the row label pattern they
 * hand to Layout, which fills the two heading rows and the label column. The grid must already
 * have its rows and columns, as none are added here.
 */
#include "app/pages/compartment/layers_grids.h"

#include "app/pagekit/grid_editor/grid.h"

#include <QString>

#include <initializer_list>

namespace fyrel::pages {

namespace {

struct Column {
    const char* title;
    const char* unit;
    // A twip is 1/1440 inch, so 3450 is about 2.4 inches.
    int twips;
};

void Layout(pagekit::Grid& grid, int labelTwips, std::initializer_list<Column> columns, const QString& rowLabel)
{
    grid.SetColWidth(0, labelTwips);
    int col = 1;
    for (const Column& column : columns) {
        grid.SetTextMatrix(0, col, QString::fromUtf8(column.title));
        // Units such as kg/m³ go beyond ASCII, hence the conversion from UTF-8.
        grid.SetTextMatrix(1, col, QString::fromUtf8(column.unit));
        grid.SetColWidth(col, column.twips);
        ++col;
    }
    // Data starts in row 2, so row - 1 counts from 1: row 2 becomes "Layer 1".
    for (int row = kFirstDataRow; row < grid.Rows(); ++row)
        grid.SetTextMatrix(row, 0, rowLabel.arg(row - 1));
    // Comes last, when the column widths are in place.
    grid.FitToCells();
}

} // namespace

void LayoutLayersGrid(pagekit::Grid& grid)
{
    Layout(grid, 1000,
           {{"Material", "", 3450},
            {"Thickness", "[cm]", 1000},
            {"Unit mass", "[kg/m³]", 1000},
            {"Conductivity", "[W/mK]", 1000},
            {"Specific Heat", "[J/kgK]", 1100},
            {"Rel Emissivity", "Hot Surface", 1100},
            {"Rel Emissivity", "Cold Surface", 1100}},
           QStringLiteral("Layer %1"));
}

void LayoutOpeningsGrid(pagekit::Grid& grid)
{
    Layout(grid, 1000,
           {{"Sill Height Hi", "[m]", 1300},
            {"Soffit Height Hs", "[m]", 1300},
            {"Width", "[m]", 1300},
            {"Variation", "", 1300},
            {"Adiabatic", "", 1300}},
           QStringLiteral("Opening %1"));
}

void LayoutHorzGrid(pagekit::Grid& grid)
{
    Layout(grid, 1500, {{"Diameter", "[m]", 2000}, {"Number of Openings", "", 2000}, {"Variation", "", 2000}},
           QStringLiteral("Group %1"));
}

void ClearRow(pagekit::Grid& grid, int row, int lastColumn)
{
    // Starting past column 0 keeps the row's label.
    for (int col = 1; col <= lastColumn; ++col)
        grid.SetTextMatrix(row, col, QString());
}

} // namespace fyrel::pages
