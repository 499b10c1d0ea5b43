#pragma once

#include "app/pagekit/page.h"
#include "app/steel/calc/steel_page_sources.h"

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The heating page fraHeating(0), flow-chart step "&Heating...": the gas temperature that heats the
// steel member (0 the hot zone, 1 a localised fire, 2 the higher of both, 3 to 5 the nominal ISO 834,
// ASTM E119 and hydrocarbon curves), the horizontal distance between the fire's axis and the member
// for the localised fire, and the convection coefficient and emissivity that go with the heating,
// taken from the definition data file and not typed.
//
// The OK marks an untitled project as changed every time, a named one only when the page was
// edited, and decides anew only the steel temperature and fire resistance steps.

namespace fyrel::steel {

class HeatingPage : public pagekit::Page {
    Q_OBJECT

public:
    // The caption of the gas temperature chart items of the View menu and the toolbar follows the
    // heating option: "&Nominal Fire Temperature" for the nominal curves 3 to 5, else
    // "&Localised Fire Temperature".
    using GasTemperatureCaption = std::function<void(int heatingOption)>;

    HeatingPage(pagekit::PageHost& host, SteelPageSources sources, QWidget* parent = nullptr);

    void SetGasTemperatureCaption(GasTemperatureCaption caption) { caption_ = std::move(caption); }

    void Load(const document::ProjectData& project) override;
    void Commit(document::ProjectData& project) override;
    // CheckHeating: the three texts are numbers, the distance also where it does not apply.
    void CheckInputs(document::FieldCheck& check) const override;
    document::PageFlagPair& ChangeFlags() override;

protected:
    // With the one-zone strategy only the hot zone can heat the member.
    void Prepare() override;
    void RefreshSteps() override;

private:
    void Build();
    // The frames of the page, each with its controls, in the order a snapshot writes them back.
    QWidget* BuildOptions();
    void BuildLocalised();
    void BuildCoefficients();
    void SetHelp();
    // The enabling and the chart caption of the heating chosen.
    void ShowHeating();
    // The coefficients of the heating chosen, from the definition data file.
    void TakeCoefficients();

    SteelPageSources sources_;
    GasTemperatureCaption caption_;
    std::array<QRadioButton*, 6> optHeating_{};
    std::array<QLineEdit*, 3> txtHeating_{};
    std::array<QLabel*, 11> lblHeating_{};
    QGroupBox* fraLocalised_ = nullptr;
    QGroupBox* fraConvCoeff_ = nullptr;
};

} // namespace fyrel::steel
