#pragma once

#include "app/frame/page.h"
#include "app/steel/calc/sectionfactor.h"
#include "app/steel/pages/protectiongrid.h"
#include "app/steel/pages/steelpagesources.h"

#include <array>
#include <memory>
#include <optional>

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

class SteelProfilePage : public frame::Page {
    Q_OBJECT

public:
    SteelProfilePage(frame::PageHost& host, SteelPageSources sources, QWidget* parent = nullptr);
    ~SteelProfilePage() override;

    void Load(const document::ProjectData& project) override;
    void Commit(document::ProjectData& project) override;
    // CheckSteel.
    bool Check() const override;
    document::PageFlagPair& ChangeFlags() override;

    // kappa1 of the options chosen: the cooler top flange of a member exposed on three sides.
    float AdaptationFactor() const;
    // The section factor of the chosen profile and options, m-1, with the shadow factor of the
    // heating option of the document: mode -1 protected (Ap/V), 0 unprotected (ksh Am/V), any other
    // mode 0. No value when the catalogue does not hold the profile.
    std::optional<float> SectionFactor(int mode) const;
    // The same as the result window shows it: unprotected, Am/V with its ksh apart.
    std::optional<ResultSectionFactorValue> ResultSectionFactor() const;

    // Ctrl+Shift+F1 of the main window: the choice between a catalogue profile and a user-defined
    // section is shown.
    void RevealProfileSource();

private:
    void Build();
    void FillProfiles();
    void FillMaterialRow();
    void ShowSource();
    void ApplySectionEnabling();
    void ApplyProtectionMode();
    void ShowSketch();
    bool IsProtected() const;
    Exposure ChosenExposure() const;
    Encasement ChosenEncasement() const;
    float ShadowFactor() const;
    std::optional<SectionProperties> ChosenSection() const;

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
