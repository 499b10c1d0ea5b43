#pragma once

#include "app/pagekit/page.h"
#include "app/steel/calc/member_exposure.h"
#include "app/steel/pages/protection_grid.h"
#include "app/steel/calc/steel_page_sources.h"

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The steel profile page fraSteel(0), flow-chart step "Steel &Profile...": the member's section
// from the profile catalogue, its protection (a catalogue insulation, constant values or a table
// against temperature in msgProtection) with its thickness, and its exposure and encasement, with
// a sketch of the combination. Its OK also sets kappa1, the adaptation factor of the element page.
//
// The OK marks an untitled project as changed every time, a named one only when the page was
// edited.

namespace fyrel::steel {

class SteelProfileSketch;

class SteelProfilePage : public pagekit::Page {
    Q_OBJECT

public:
    SteelProfilePage(pagekit::PageHost& host, SteelPageSources sources, QWidget* parent = nullptr);
    ~SteelProfilePage() override;

    void Load(const document::ProjectData& project) override;
    void Commit(document::ProjectData& project) override;
    // CheckSteel.
    void CheckInputs(document::FieldCheck& check) const override;
    document::PageFlagPair& ChangeFlags() override;

    // kappa1 of the options chosen: the cooler top flange of a member exposed on three sides.
    float AdaptationFactor() const;

    // Ctrl+Shift+F1 of the main window: the choice between a catalogue profile and a user-defined
    // section is shown.
    void RevealProfileSource();

private:
    void Build();
    // The frames of the page, each with its controls, in the order a snapshot writes them back.
    void BuildProfileSource();
    void BuildCrossSection();
    void BuildProtection();
    void BuildExposure();
    void BuildEncasement();
    void SetHelp();
    void ConnectHandlers();
    void FillProfiles();
    void FillMaterialRow();
    void ShowSource();
    void ApplySectionEnabling();
    void ApplyProtectionMode();
    void ShowSketch();
    bool IsProtected() const;
    Exposure ChosenExposure() const;

    SteelPageSources sources_;
    std::array<QGroupBox*, 6> fraSteel_{};
    std::array<QRadioButton*, 2> optSteel_{};
    std::array<QLabel*, 9> lblSection_{};
    QComboBox* cboType_ = nullptr;
    QComboBox* cboProfile_ = nullptr;
    QPushButton* cmdSection_ = nullptr;
    std::array<QRadioButton*, 2> optSection_{};
    std::array<QRadioButton*, 3> optProtection_{};
    QComboBox* cboMaterial_ = nullptr;
    QLineEdit* txtMaterial_ = nullptr;
    QLineEdit* txtThickness_ = nullptr;
    std::unique_ptr<ProtectionGrid> protection_;
    std::array<QRadioButton*, 2> optExposure_{};
    std::array<QRadioButton*, 2> optEncasement_{};
    std::array<SteelProfileSketch*, 6> picSteel_{};
};

} // namespace fyrel::steel
