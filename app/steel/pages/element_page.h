#pragma once

#include "app/pagekit/page.h"
#include "app/steel/calc/section_properties.h"
#include "app/steel/calc/steel_page_sources.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The element page fraElement(0), flow-chart step "Ele&ment...": how the member is loaded in the
// fire situation. The analysis type (0 tension, 1 compression, 2 bending, 3 bending and axial
// compression) decides which inputs it shows: the axial force, the buckling lengths, the static
// system with its load and span (the design moment and kappa2 computed from them unless the user
// types the moment), or the three combined actions with the two bending-moment diagrams, defined on
// their own page. The page shows fy at 20 °C of the grade and the profile and the section class at
// 20 °C of the analysis.
//
// Its OK sets the element's status mark to the result of its check, and marks the project changed
// when the page was edited or a moment diagram was confirmed since the last save.

namespace fyrel::steel {

class ElementSketch;
class MomentDiagramPage;

class ElementPage : public pagekit::Page {
    Q_OBJECT

public:
    ElementPage(pagekit::PageHost& host, SteelPageSources sources, QWidget* parent = nullptr);

    // The bending-moment diagram page that cmdBending(0) and (1) open.
    void SetDiagramPage(MomentDiagramPage& page) { diagramPage_ = &page; }
    // The diagram of axis 1 (y) or 2 (z) was confirmed on its page: its label reads "(defined)".
    void DiagramConfirmed(int axis);
    // The design moment about axis 1 (y) or 2 (z) as typed for bending and axial compression, kNm;
    // 0 while the box holds no number. The diagram page judges the diagram of its axis with it.
    float AxisMoment(int axis) const;

    void Load(const document::ProjectData& project) override;
    void Commit(document::ProjectData& project) override;
    // CheckElement.
    void CheckInputs(document::FieldCheck& check) const override;
    document::PageFlagPair& ChangeFlags() override;

protected:
    void Prepare() override;
    bool StepMarkValue() const override;
    void RefreshSteps() override;

private:
    struct Strength {
        std::optional<SectionProperties> section; // none when the catalogue lacks the profile
        float fy = 0;                             // N/mm2
    };

    void Build();
    // The frames of the page, each with its controls, in the order a snapshot writes them back.
    QGridLayout* BuildHead();
    QWidget* BuildAxialForce();
    QWidget* BuildBucklingLengths();
    QWidget* BuildCombinedActions();
    QWidget* BuildLoading();
    QWidget* BuildDiagrams();
    void SetHelp();
    void ConnectHandlers();
    // lblElement(index), made and kept.
    QLabel* Label(QWidget* parent, int index, const QString& text, QWidget* buddy = nullptr);
    // Algorithm of the analysis type: the frames and sketch it shows. Returns the analysis.
    int ShowAnalysis();
    // The user-defined moment's enabling, locks and sketch.
    void ShowUserMoment();
    // P or p with its unit by the static system.
    void ShowLoadKind();
    void ShowSketch(int number);
    void ShowSectionClass();
    // Fills txtMfid (and kappa2 and the plastic redistribution note) from the load and the span.
    void ComputeMoment();
    // The moment is computed (its box locked), not typed by the user.
    bool MomentLocked() const;
    Strength ChosenStrength();
    void Flag();

    SteelPageSources sources_;
    MomentDiagramPage* diagramPage_ = nullptr;
    QComboBox* cboAnalysis_ = nullptr;
    QComboBox* cboSteel_ = nullptr;
    QComboBox* cboElement_ = nullptr;
    QCheckBox* chkElement_ = nullptr;
    QLineEdit* txtNfid_ = nullptr;
    std::array<QLineEdit*, 2> txtBLength_{}; // txtBLength(1), (2)
    std::array<QLineEdit*, 3> txtNMfi_{};
    QLineEdit* txtPfid_ = nullptr;
    QLineEdit* txtSpan_ = nullptr;
    QLineEdit* txtMfid_ = nullptr;
    QLineEdit* txtk1_ = nullptr;
    QLineEdit* txtk2_ = nullptr;
    std::array<QLabel*, 123> lblElement_{};
    std::array<QWidget*, 9> fraElement_{};
    std::array<QLabel*, 3> imgInfo_{};
    std::array<ElementSketch*, 13> picElement_{};
};

} // namespace fyrel::steel
