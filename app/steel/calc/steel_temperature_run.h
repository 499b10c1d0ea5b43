#pragma once
// The files of the steel temperature step: the gas curve at the member by the heating option (the hot
// zone of ".pri", a localised fire or a nominal curve written to ".nat"), then the steel heating
// written to ".stt".

#include <filesystem>
#include <functional>
#include <string>

#include "app/document/project_data.h"
#include "app/steel/calc/localised_fire.h"
#include "app/steel/calc/steel_heating.h"

namespace fyrel::steel {

// The heating page's options, by the document's codes.
enum class HeatingOption {
    HotZone = document::HeatingPage::kHotZone,
    LocalisedFire = document::HeatingPage::kLocalisedFire,
    MaximumOfBoth = document::HeatingPage::kMaximumOfBoth,
    Iso834 = document::HeatingPage::kIso834,
    AstmE119 = document::HeatingPage::kAstmE119,
    Hydrocarbon = document::HeatingPage::kHydrocarbon,
};

// Nominal curves need no zone run.
bool IsNominalCurve(HeatingOption option);

struct SteelTemperatureJob {
    std::filesystem::path basePath; // the project's folder and name, without extension
    HeatingOption option = HeatingOption::HotZone;
    LocalisedFireInput localised; // the localised options; `maximumOfBoth` follows the option
    float initialTemperature = 0; // T0, K: the time-0 row of ".nat"
    SteelHeatingInput heating;
};

struct SteelTemperatureOutcome {
    bool ok = false;
    std::string message; // why no steel temperature file was written
    std::string notice;  // worth telling although the files were written
    bool gasFileWritten = false;
};

// Returns ok when ".stt" (and, except for hot-zone heating, ".nat") belong to the job. `progress`
// receives the time (s) of every heating step.
SteelTemperatureOutcome ComputeSteelTemperatureFiles(const SteelTemperatureJob& job,
                                                     const std::function<void(double)>& progress = {});

} // namespace fyrel::steel
