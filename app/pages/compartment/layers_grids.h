#pragma once

// The headings, units, row labels and column widths of the three grids of the layers-and-openings
// page: msgLayers (layers 1 to 4, properties 1 to 7), msgOpenings (openings 1 to 3, properties
// 1 to 5) and msgHorz (groups 1 to 3 of horizontal openings, properties 1 to 3).

namespace fyrel::pagekit {
class Grid;
} // namespace fyrel::pagekit

namespace fyrel::pages {

inline constexpr int kLayersLastColumn = 7;
inline constexpr int kOpeningsLastColumn = 5;
inline constexpr int kHorzLastColumn = 3;
inline constexpr int kFirstDataRow = 2;

void LayoutLayersGrid(pagekit::Grid& grid);
void LayoutOpeningsGrid(pagekit::Grid& grid);
void LayoutHorzGrid(pagekit::Grid& grid);

// Empties the data cells from column 1 to lastColumn of one data row.
void ClearRow(pagekit::Grid& grid, int row, int lastColumn);

} // namespace fyrel::pages
