#pragma once

#include "app/document/system_data.h"
#include "app/pages/parameters/calc/material_table.h"

#include <QWidget>

#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// fraMaterials: the material database editor. It shows the wall-material or the insulation table
// of the definition data file in the grid msgMaterials, over the current view, and edits it in
// place: cells through the in-cell editor, rows through the popup of a row label ("Add Row",
// "Delete Row", "Insert Row", "Sort Ascending", "Sort Descending"). OK with changes rewrites the
// table's sections of the file and ends the program, since the pages read the name lists only at
// start; OK without changes and Cancel return to the view below with its caption, writing nothing.
//
// A table that cannot be written is reported, and the editor stays open with its rows, so that
// nothing typed is lost and OK can be tried again.

namespace fyrel::pagekit {
class Grid;
class GridCellEditor;
} // namespace fyrel::pagekit

namespace fyrel::pages {

class MaterialEditorHost;

class MaterialEditor : public QWidget {
    Q_OBJECT

public:
    // systemDataPath: the definition data file beside the program.
    MaterialEditor(MaterialEditorHost& host, const QString& systemDataPath, QWidget* parent = nullptr);
    ~MaterialEditor() override;

    // The Tools items: shows the editor with the table (Tools refuses first while a project is
    // named or holds unsaved changes).
    void Open(parameters::MaterialTableKind kind);
    // LoadTableMaterial: the table from the file into the grid.
    void LoadTableMaterial(parameters::MaterialTableKind kind);
    // CheckMaterials over the grid, an open in-cell edit standing for the cell it edits: its first
    // refusal, empty when the table may be written.
    QString Refusal() const;
    parameters::MaterialTableKind Kind() const { return kind_; }

    // cmdMaterials.Click and cmdEscMaterials.Click.
    void Ok();
    void Cancel();

    // The right-button release over the label of grid row `row`: commits an open edit, makes the
    // row PopupRow and current, and shows the row popup at `where` (global). Rows 0 and 1 show
    // nothing. Returns whether the popup was shown.
    bool ShowRowPopup(int row, const QPoint& where);
    int PopupRow() const { return popupRow_; }

    // The row commands of the popup.
    void AddRow();
    void InsertRow();
    void DeleteRow();
    void SortRows(bool ascending);

    pagekit::Grid& Table() const { return *grid_; }
    std::vector<parameters::MaterialRow> Rows() const;
    QPushButton& OkButton() const { return *cmdMaterials_; }
    QPushButton& CancelButton() const { return *cmdEscMaterials_; }
    QLineEdit& CellEditor() const { return *txtEditm_; }
    pagekit::GridCellEditor& Cells() const { return *cells_; }
    QMenu& RowPopup() const { return *mnuFlexGridMaterials_; }

protected:
    // Enter presses OK and Esc Cancel, unless an in-cell editor has taken them.
    void keyPressEvent(QKeyEvent* event) override;
    // Right-button releases over the row labels open the row popup.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    pagekit::Grid* GridOf(parameters::MaterialTableKind kind) const;
    // The rows into the grid: "Material " & k in the label column counted from the top, the
    // column widths, at least one material row.
    void ShowRows(const std::vector<parameters::MaterialRow>& rows);
    void Recheck();
    // The table was edited: MaterialsChanged, whatever IgnoreChange says.
    void MarkChanged();
    // OK without a write and Cancel: the view below comes back with its caption.
    void Return();
    // WriteMaterials: confirms, rewrites the sections and ends the program.
    void WriteMaterials();

    MaterialEditorHost& host_;
    document::SystemDataFile file_;
    parameters::MaterialTableKind kind_ = parameters::MaterialTableKind::Wall;
    pagekit::Grid* wallGrid_ = nullptr;
    pagekit::Grid* steelGrid_ = nullptr;
    pagekit::Grid* grid_ = nullptr;
    QLineEdit* txtEditm_ = nullptr;
    QPushButton* cmdMaterials_ = nullptr;
    QPushButton* cmdEscMaterials_ = nullptr;
    QLabel* lblMaterials_ = nullptr;
    QLabel* lblRefusal_ = nullptr;
    pagekit::GridCellEditor* cells_ = nullptr;
    QMenu* mnuFlexGridMaterials_ = nullptr;
    QAction* mnuDeleteRowM_ = nullptr;
    int popupRow_ = 0;
};

} // namespace fyrel::pages
