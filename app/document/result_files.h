#pragma once

#include "app/document/project_data.h"

#include <QString>

// Result files lie beside the project file under the project's name. A confirmed change of the
// input makes some of them stale; saving over an existing project file makes all of them foreign
// to the new contents. Both deletions live here. A file that cannot be deleted stays, silently:
// the result flags are cleared all the same, so a stale file is never offered as a result.

namespace fyrel::document {

// Confirmed, unsaved changes of the pages (their dirty flags), as the step check sees them.
struct ConfirmedChanges {
    bool CompartmentDirty = false;
    bool AnyWallChanged = false; // any of WallDirty(1) to (6)
    bool FireDirty = false;
    bool StrategyDirty = false;
    bool ParametersDirty = false;
    bool SteelDirty = false;
    bool HeatingDirty = false;
};

// Whether the results of the current data exist.
struct ResultState {
    bool ZoneResultsReady = false;
    bool SteelResultsReady = false;
};

// Deletes the results that the changes made stale and clears the matching flags: a changed steel
// profile or heating takes the gas and steel temperatures; a changed zone input takes the run log,
// the solver input and the zone results, and also the member's temperatures when its heating
// comes from the zone results. An untitled project has no result files and nothing changes.
void DeleteStaleResults(const ProjectData& project, const ConfirmedChanges& changes, ResultState& results);

// Deletes every result file of the project file's name: path less its three-letter extension,
// followed by each extension of the set. Never the project file itself.
void DeleteResultFiles(const QString& path);

// Deletes what an earlier run left before a new one starts: the run log and the zone results, and
// the member's temperatures when its heating comes from the zone results. The solver input stays:
// it is the new run's. Returns whether the steel results went.
bool DeleteResultsBeforeRun(const ProjectData& project);

// Deletes the zone results of a run that failed (".pri", ".pwr", ".tcf" and ".mas" of basePath,
// the project's folder and name): they hold no complete row that a reader could use. The run log
// and the solver input stay, so that the user can read why the run failed.
void DeleteBrokenRunResults(const QString& basePath);

} // namespace fyrel::document
