#pragma once

#include "app/pagekit/grid_editor/grid.h"
#include "app/pages/compartment/calc/boundary_codes.h"
#include "app/pages/compartment/calc/wall_types.h"

// msgWalls, the walls table of the compartment page: one row per boundary (floor 1, ceiling 2,
// wall w at w + 2) with its build-up type, its opening mark and its length. It only shows: nobody
// edits it, and its cells mirror the boundary stores and the compartment's dimensions, so a Cancel
// of the compartment page leaves them as they are.
//
// Greyed cells do not apply: the lengths of the floor and the ceiling always, and every cell of
// the walls beyond the number of walls of an any-shaped compartment. Greying keeps the texts.

namespace fyrel::pages {

class WallsTable : public pagekit::Grid {
    Q_OBJECT

public:
    static constexpr int kTypeColumn = 1;
    static constexpr int kOpeningsColumn = 2;
    static constexpr int kLengthColumn = 3;
    static constexpr int kLastRow = 6;

    explicit WallsTable(QWidget* parent = nullptr);

    // Headings, row names and the greyed lengths of the floor and the ceiling.
    void Init();
    // The rows of the boundaries in use white, the others grey: all six for a rectangular floor,
    // floor, ceiling and walls 1 to n for an any-shaped one.
    void PaintRows(bool rectangular, int walls);

    // NumberWallTypes: writes " " and the type number of every numbered boundary; the cells of the
    // others keep what they showed.
    void ShowTypes(const WallTypeNumbers& numbers);
    void ShowOpenings(int boundary, bool hasOpenings);
    void ShowLength(int boundary, const QString& text);
    // Empties the type and opening columns, before the table is derived anew from a document.
    void ClearMarks();

    QString Type(int boundary) const { return TextMatrix(WallsTableRow(boundary), kTypeColumn); }
    QString Openings(int boundary) const { return TextMatrix(WallsTableRow(boundary), kOpeningsColumn); }
    QString Length(int boundary) const { return TextMatrix(WallsTableRow(boundary), kLengthColumn); }
};

} // namespace fyrel::pages
