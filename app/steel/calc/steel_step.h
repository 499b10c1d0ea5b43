#pragma once
// The two steel steps of the flow chart without a window: "&Steel Temperature" (the gas and steel
// temperature files of the member) and "Fire &Resistance" (the critical temperature, the fire
// resistance time and the texts of the result window). Each takes the open analysis and the profile
// catalogue and returns what happened with the messages to show; the caller shows them and keeps
// the results.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/document/project_data.h"
#include "app/steel/calc/result_texts.h"

namespace fyrel::steel {

// Receives the progress bar's percentage, each time it changes.
using StepProgress = std::function<void(int percent)>;

struct SteelTemperatureStepOutcome {
    // ".stt" (and, except for hot-zone heating, ".nat") now belong to the current data.
    bool ok = false;
    // The failure as the user reads it: "There was an error computing the Steel Temperature.", a
    // line break and the reason. Empty when ok.
    std::string message;
    // Worth telling although the files were written (the gas curve ended early).
    std::string notice;
    // Whether the gas and steel temperature files lie beside the project now, for their charts.
    bool gasFileWritten = false;
    bool steelFileWritten = false;
};

SteelTemperatureStepOutcome ComputeSteelTemperature(const document::ProjectData& project,
                                                    const std::filesystem::path& catalogue,
                                                    const StepProgress& progress = {});

// The results of the last fire-resistance check, kept for the report.
struct SteelCheckResults {
    // °C: the critical temperature; -1 failure at 20 °C; -20 or below a Class 4 section.
    float SteelCriticalTemperature = 0;
    // s: the fire resistance time; negative a lower bound; 0 when none was computed.
    float SteelFireResistance = 0;
    // The class found by a bending or combined check; 0 for tension and compression.
    int SteelClass = 0;
};

struct FireResistanceStepOutcome {
    // The analysis ran: `results` replace the kept ones. False when the input was refused.
    bool checked = false;
    SteelCheckResults results;
    // Shown with the critical icon when not empty: a refused input, a Class 4 section, a failure at
    // 20 °C, or a steel temperature file that cannot be read.
    std::string message;
    // The texts of the result window, when a critical temperature and its fire resistance time
    // were found. Numbers here and in the check's messages carry the user's decimal separator.
    std::optional<ResultWindowTexts> window;
};

// When and why the zone run ended early ("Run ended early at 300 s of 7200 s: ..."), for a member
// heated by the run's gas; empty for a complete run and for a nominal fire curve.
std::string EarlyEndOfZoneHeating(const document::ProjectData& project);
// What the files beside the project leave of the fire resistance found last. `judged`: a time
// stands on whole rows, as the step found it; `lines` then hold the early end, followed on a line
// of its own by the words that the fire resistance is judged up to that time only, and the steel
// temperature file's damage with the words that it is judged up to the row before it only (empty
// when neither bounds it). Without a time, `lines` say why, in the step's own words: the steel
// temperature file holds no whole row, or the zone run whose gas heated the member left none.
struct ResistanceStanding {
    bool judged = true;
    std::string lines;
};
ResistanceStanding ResistanceJudgedUpTo(const document::ProjectData& project);

FireResistanceStepOutcome ComputeFireResistance(const document::ProjectData& project,
                                                const std::filesystem::path& catalogue,
                                                const StepProgress& progress = {});

} // namespace fyrel::steel
