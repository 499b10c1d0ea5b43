#pragma once

#include "app/document/project_data.h"
#include "app/document/system_data.h"

#include <functional>

// The values of a new, untitled analysis: the data side of the reset that "New Analysis" and
// every Open run first. The window hides pages, menus and snapshots around it; here is what the
// document holds afterwards.

namespace fyrel::document {

// What the defaults are drawn from besides the program's own values.
struct NewAnalysisSources {
    // The definition data lists: the heating defaults are their third entries (the heating
    // option "maximum of both"), the first insulation is chosen for the protection.
    const SystemData* systemData = nullptr;
    // Whether the steel profile catalogue lists any profile type (its first one is then chosen).
    bool profileTypesAvailable = false;
    // Writes the user's default parameters over the program's, when the user saved any.
    std::function<void(ProjectData&)> loadUserParameters;
};

// The program's default parameters, as the parameters page's "Restore" writes them: the texts in
// the user's number format, the air entrainment model "Heskestad", and the combustion model
// "Extended fire duration" only while the combustion list holds all three models.
void RestoreParameters(ProjectData& project, int combustionListCount);

// The strategy page's transition criteria: 500 °C, 300 °C, 0.2 and 0.25.
void InitStrategy(StrategyPage& strategy);

// A new analysis: untitled (the folder stays), every page at its defaults, every store empty and
// both moment diagrams zero and undefined. The chosen strategy, the water-supply choice, the static
// system, the buckling factor list, the point of load application and the number of user fire
// points stay as they were, as every option that no initialiser sets.
void ResetProjectData(ProjectData& project, const NewAnalysisSources& sources);

} // namespace fyrel::document
