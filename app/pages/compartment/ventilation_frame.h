#pragma once

#include "app/document/project_data.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"

#include <QGroupBox>

#include <array>

class QLineEdit;

// fraCompartment(3) "Forced Ventilation" of the compartment page: the number of smoke extractors
// (a text box with its up-down) and their table msgVentilation, one row per extractor with its
// height [m], diameter [m], volume flow [m³/s] and direction "in" or "out". The rows of the
// extractors in use are white and editable in place; the others are grey and empty, so lowering the
// number loses the values of the rows it drops. A number typed into a row whose direction is empty
// sets the direction to "out".

namespace fyrel::pagekit {
class Page;
class ComboCellEditor;
class Grid;
} // namespace fyrel::pagekit

namespace fyrel::pages {

class UpDown;

class VentilationFrame : public QGroupBox {
    Q_OBJECT

public:
    static constexpr int kMaxExtractors = document::kExtractors;

    VentilationFrame(pagekit::Page& page, bool& ignoreChange, QWidget* parent);

    // The table's headings and row names; no extractors.
    void Init();
    void Load(const document::CompartmentPage& compartment);
    void Commit(document::CompartmentPage& compartment) const;

    QString ExtractorsText() const;
    // Height, diameter and volume flow of extractor k (1 to 3), as the grid holds them.
    std::array<QString, 3> ExtractorNumbers(int k) const;

    pagekit::Grid& Table() const { return *msgVentilation_; }
    UpDown& Count() const { return *updExtractors_; }
    QLineEdit& TextEditor() const { return *txtEditV_; }
    pagekit::GridCellEditor& Cells() { return cells_; }

private:
    void ExtractorsChanged(const QString& text);
    void NumberEdited(const QString& text);

    pagekit::Page& page_;
    QLineEdit* txtExtractors_;
    UpDown* updExtractors_;
    pagekit::Grid* msgVentilation_;
    QLineEdit* txtEditV_;
    pagekit::ComboCellEditor* cboEditV_;
    pagekit::GridCellEditor cells_;
};

} // namespace fyrel::pages
