#pragma once

#include "app/document/page_flags.h"
#include "app/document/project_data.h"
#include "app/document/system_data.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"
#include "app/pagekit/page.h"

#include <array>

class QLabel;
class QLineEdit;

// fraLayers, the layers-and-openings page of one boundary: its layers (up to four, from the inside
// out), the vertical openings of a wall (up to three), the groups of horizontal openings of the
// ceiling (up to three) and the length of a wall of an any-shaped compartment. The boundary is the
// one selected on the compartment page, which opens this page and to which its OK and Cancel
// return. Opening loads the boundary from the stores; OK writes the grids back into the stores and
// renumbers the walls table; Cancel leaves the stores as they are. The changed and dirty flags are
// the boundary's.

namespace fyrel::pagekit {
class ComboCellEditor;
class Grid;
} // namespace fyrel::pagekit

namespace fyrel::pages {

class CompartmentPage;
class Illustration;
class RowCommands;
class UpDown;

class LayersPage : public pagekit::Page {
    Q_OBJECT

public:
    // definitions: the definition data file, read for the properties of a chosen material;
    // systemData: its lists, of which the page offers the wall materials.
    LayersPage(pagekit::PageHost& host, CompartmentPage& compartment, const document::SystemData& systemData,
               document::SystemDataFile definitions, QWidget* parent = nullptr);

    void Load(const document::ProjectData& project) override;
    void Commit(document::ProjectData& project) override;
    void CheckInputs(document::FieldCheck& check) const override;
    document::PageFlagPair& ChangeFlags() override;

    // Headings of the grids, the layers emptied, no groups of horizontal openings.
    void InitLayers();
    // Fills the grids from the stores of one boundary (1 to 6).
    void LayersLoad(int wall);
    // Shows picLayers(n) (0 layers, 1 vertical openings, 2 horizontal openings) and hides the
    // others; any other n does nothing.
    void ShowLayersPicture(int n);
    // The page's boundary: the one named in the compartment page's wall selector, 0 for none.
    int Boundary() const;

    pagekit::GridCellEditor& Cells() { return cells_; }
    RowCommands& Rows() const { return *rows_; }

protected:
    void Prepare() override;
    void Confirmed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class HorzSection { Hidden, Active, Greyed };

    void Build();
    void ConnectEditors();
    void ApplySections(int wall);
    void SetHorzSection(HorzSection section);
    void GroupCountChanged(const QString& text);
    void MaterialChosen(int index);
    void OpeningNumberEdited(const QString& text);
    void GroupNumberEdited(const QString& text);

    CompartmentPage& compartment_;
    const document::SystemData& systemData_;
    document::SystemDataFile definitions_;

    pagekit::Grid* msgLayers_ = nullptr;
    pagekit::Grid* msgOpenings_ = nullptr;
    pagekit::Grid* msgHorz_ = nullptr;
    QLineEdit* txtHorz_ = nullptr;
    UpDown* updHorz_ = nullptr;
    QLabel* lblHorz_ = nullptr;
    QLineEdit* txtWallLength_ = nullptr;
    std::array<QLabel*, 3> lblWallLength_{};
    std::array<Illustration*, 3> picLayers_{};
    QLineEdit* txtEdit_ = nullptr;
    QLineEdit* txtEditO_ = nullptr;
    QLineEdit* txtEditH_ = nullptr;
    pagekit::ComboCellEditor* cboEdit_ = nullptr;
    pagekit::ComboCellEditor* cboEditO_ = nullptr;
    pagekit::ComboCellEditor* cboEditO1_ = nullptr;
    pagekit::GridCellEditor cells_;
    RowCommands* rows_ = nullptr;
    // The flags of "no boundary": a page whose selector shows no name marks nothing.
    document::PageFlagPair noBoundary_;
};

} // namespace fyrel::pages
