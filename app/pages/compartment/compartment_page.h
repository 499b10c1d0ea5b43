#pragma once

#include "app/document/project_data.h"
#include "app/pagekit/page.h"

#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

// fraCompartment(0), the compartment page: the form of the compartment (a rectangular floor with a
// flat, single-pitch or double-pitch roof, or any shape given by its floor area, number of walls
// and height), the walls table that sums up floor, ceiling and walls (build-up type, openings,
// length), the selector of the boundary whose layers page "&Define" opens, the copy of a build-up
// to other boundaries, and the forced ventilation.
//
// The page holds no store: the boundaries' layers and openings live in the document and are
// changed by the layers page's OK and by the copy, at once; the walls table mirrors them, so a
// Cancel of this page restores every control but the walls table. OK sets the maximum fire area
// (max_fire_area.h) in the document and, when it changes, tells the fire page (FireAreaWritten);
// it then warns when no boundary has an opening.

namespace fyrel::pages {

class Illustration;
class LayersPage;
class UpDown;
class VentilationFrame;
class WallsTable;

// What the layers page of a boundary needs to know of the compartment being edited.
struct CompartmentShape {
    bool rectangular = true;
    bool flatRoof = true;
    QString height;         // the height box of the form
    QString depth;          // txtRectCompartment(1): the length of walls 1 and 3
    QString length;         // txtRectCompartment(2): the length of walls 2 and 4
    int roof = 0;           // 0 flat, 1 single pitch, 2 double pitch
    QString rise;           // txtRectCompartment(3): the roof's rise
    float floorArea = 0.0f; // m², as the run takes it; 0 while the boxes hold no valid number
};

class CompartmentPage : public pagekit::Page {
    Q_OBJECT

public:
    explicit CompartmentPage(pagekit::PageHost& host, QWidget* parent = nullptr);

    void Load(const document::ProjectData& project) override;
    void Commit(document::ProjectData& project) override;
    void CheckInputs(document::FieldCheck& check) const override;
    document::PageFlagPair& ChangeFlags() override;

    // The layout of the walls and ventilation tables (start-up and every new analysis).
    void InitCompartment();
    // Rewrites the "Length" column: the depth and length as typed for a rectangular floor, the
    // stored wall lengths for an any-shaped compartment.
    void UpdateWallLengths(const document::BoundaryStores& stores);
    // Renumbers the build-up types in the walls table from the stores.
    void NumberWallTypes(const document::BoundaryStores& stores);

    void SetLayersPage(LayersPage& layers) { layers_ = &layers; }
    // The boundary shown in the wall selector cboLayers, and what the layers page reads of the
    // compartment's form.
    QString SelectedBoundary() const;
    CompartmentShape Shape() const;
    // 4 for a rectangular floor, the up-down's number for an any-shaped compartment.
    int WallCount() const;
    // The layers page confirmed a boundary: its opening mark, its length and the type numbers follow
    // the stores.
    void BoundaryConfirmed(int boundary);

    WallsTable& Walls() const { return *msgWalls_; }
    VentilationFrame& Ventilation() const { return *ventilation_; }

    // cmdDefine.Click and cmdCopy.Click.
    void Define();
    void Copy();

signals:
    // The OK wrote the maximum fire area [m²] into the fire page's "Max Fire &Area:" box.
    void FireAreaWritten(const QString& text);

protected:
    void Prepare() override;
    void Confirmed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One builder for each frame: the form fraCompartment(1) with its roofs (6), rectangular
    // dimensions (4) and dimensions of any shape (5), and the boundaries fraCompartment(2).
    void BuildForm();
    QWidget* BuildRoofs(QWidget& form);
    QWidget* BuildRectangular(QWidget& form);
    QWidget* BuildAnyShape(QWidget& form);
    void ConnectForm();
    void BuildBoundaries();
    void FormSwitch(int index);
    void RoofSwitch(int index);
    void ShowPicture();
    void WallCountChanged();
    void AnyDimensionChanged(int index);
    void RectDimensionChanged(int index);
    void RebuildWallSelector();
    void FillCopyTargets();
    void BoundarySelected();
    void CopySelectionChanged();
    bool IsRectangular() const;
    int Roof() const;
    // The form, roof and dimensions as the controls show them, into `c`.
    void WriteShape(document::CompartmentPage& c) const;

    // The OK made a typed maximum fire area the smaller floor area: what the user is told.
    QString reducedFireArea_;
    std::array<QRadioButton*, 2> optCompartment_{};
    std::array<QRadioButton*, 3> optFlat_{};
    std::array<QLineEdit*, 4> txtRectCompartment_{};
    std::array<QLineEdit*, 3> txtAnyCompartment_{};
    UpDown* updAnyCompartment_ = nullptr;
    QWidget* rectFrame_ = nullptr;   // fraCompartment(4)
    QWidget* anyFrame_ = nullptr;    // fraCompartment(5)
    QLabel* ceilingLabel_ = nullptr; // lblCompartment(10)
    QLabel* ceilingUnit_ = nullptr;  // lblCompartment(11)
    QComboBox* cboLayers_ = nullptr;
    QPushButton* cmdDefine_ = nullptr;
    WallsTable* msgWalls_ = nullptr;
    QListWidget* lstCopy_ = nullptr;
    QCheckBox* chkCopy_ = nullptr;
    QPushButton* cmdCopy_ = nullptr;
    VentilationFrame* ventilation_ = nullptr;
    std::array<Illustration*, 4> picCompartment_{};
    LayersPage* layers_ = nullptr;

    // While clear, a selection in cboLayers and the Define button do nothing: the selector is being
    // rebuilt, or the page was never opened.
    bool layersSelectArmed_ = false;
    bool defineArmed_ = false;
};

} // namespace fyrel::pages
