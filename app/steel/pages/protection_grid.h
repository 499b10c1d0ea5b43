#pragma once

#include "app/document/project_data.h"

#include <QString>

class QLineEdit;
class QObject;
class QWidget;

// msgProtection, the thermal properties of the fire protection on the steel profile page: one row
// of constant values (from the insulation catalogue or typed) or a table of up to 32 rows against
// temperature, edited in place by txtEditp. Row 2 is the first data row; rows 0 and 1 hold the
// headings. Cells keep their texts as typed, numbers in the user's format.

namespace fyrel::document {
class FieldCheck;
} // namespace fyrel::document

namespace fyrel::pagekit {
class Grid;
class GridCellEditor;
} // namespace fyrel::pagekit

namespace fyrel::steel {

class ProtectionGrid {
public:
    // Creates the grid and its editor in the protection frame; `ignoreChange` is the window's
    // IgnoreChange, set while the editor copies its cell.
    ProtectionGrid(QWidget& frame, bool& ignoreChange, QObject& owner);

    pagekit::Grid& Table() const { return *grid_; }
    QLineEdit& Editor() const { return *editor_; }
    pagekit::GridCellEditor& Cells() const { return *cells_; }

    // The layout of a new page: headings, one data row, column widths for it.
    void LayOut();
    // The mode of a protection option (0 catalogue, 1 constant values, 2 temperature dependent):
    // one data row, or 32 with the temperature column editable; the current cell moves to the
    // first data cell.
    void SetMode(int option);
    // The cross-section option's part: greyed text for an unprotected section, the grid enabled
    // with button text for a protected one.
    void SetSectionEnabling(bool protectedSection);
    // Row 2 from a catalogue insulation: the definition data file's texts of its unit mass,
    // specific heat and conductivity, in the user's number format; the temperature cell empty.
    void FillCatalogueRow(const QString& unitMass, const QString& specificHeat, const QString& conductivity);

    // The page check of the rows: from row 2 down to the first row of four empty cells (further
    // down to an open editor's row), the text of an open editor standing in for its cell. Each
    // non-empty row needs numbers above 0; the greyed temperature of a single constant row is not
    // read.
    void CheckRows(bool temperatureDependent, document::FieldCheck& check) const;

    // The data cells from and to the document; rows the grid does not have are empty there.
    void Load(const document::SteelPage& steel);
    void Commit(document::SteelPage& steel) const;

private:
    void SetWidths();

    pagekit::Grid* grid_;
    QLineEdit* editor_;
    pagekit::GridCellEditor* cells_;
};

} // namespace fyrel::steel
