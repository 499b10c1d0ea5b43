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

// The sets of result files beside a project that a deletion takes.
struct ResultSets {
    bool zone = false;  // the run log, the solver input and the zone results
    bool steel = false; // the gas and steel temperatures of the member
    bool Any() const { return zone || steel; }
    ResultSets& operator|=(const ResultSets& other)
    {
        zone = zone || other.zone;
        steel = steel || other.steel;
        return *this;
    }
};

// The results that the changes made stale: a changed steel profile or heating takes the gas and
// steel temperatures; a changed zone input takes the run log, the solver input and the zone
// results, and also the member's temperatures when its heating comes from the zone results. An
// untitled project has no result files.
ResultSets StaleResultSets(const ProjectData& project, const ConfirmedChanges& changes);

// Deletes the results that the changes made stale and clears the matching flags. The files of a
// run under way (its lock held, in this copy or another) are not touched: the sets that wait
// for the end of that run are returned, and nothing when everything stale went. The flags are
// cleared either way, so that a stale file is never offered as a result.
ResultSets DeleteStaleResults(const ProjectData& project, const ConfirmedChanges& changes, ResultState& results);

// Who holds the project's run lock while result files are deleted.
enum class RunLockHolder {
    Deletion, // the deletion takes it, and deletes nothing while a run holds it
    OwnRun,   // this copy's own run holds it and its files are not among those deleted
};

// Deletes `sets` beside the project whose files start with `basePath` (folder and name); false,
// and nothing deleted, while a run of the project is under way.
bool DeleteResultSets(const QString& basePath, const ResultSets& sets, RunLockHolder holder = RunLockHolder::Deletion);

// Deletes every result file of the project file's name: path less its three-letter extension,
// followed by each extension of the set. Never the project file itself. False, and nothing
// deleted, while a run of that project is under way.
bool DeleteResultFiles(const QString& path);

// Whether a run of the project whose files start with `basePath` is under way, in this copy or
// another.
bool ProjectRunUnderWay(const QString& basePath);

// What the user is told when a step is refused while a run of the project is under way: `refused`
// says what did not happen ("Nothing was started", "The steel temperature was not computed").
QString RunUnderWayRefusal(const QString& projectFile, const QString& refused);

// What the user is told when the project's run lock cannot be taken in its folder (the file system
// takes no lock there): `failure` names the lock file and the system's reason, `goesOn` what is
// done without the lock ("The zone run goes on without it").
QString RunLockUnavailable(const QString& projectFile, const QString& failure, const QString& goesOn);

// What the user is told when a confirmed change made results stale that a run of the project under
// way in another copy keeps.
// `steelOnly`: only the steel results are owed (the change concerns the member, not the run).
QString StaleResultsKeptText(const QString& projectFile, bool steelOnly = false);

// Deletes what an earlier run left before a new one starts (its caller holds the run lock): the run log and the zone
// results, and the member's temperatures when its heating comes from the zone results. The solver input stays: it is
// the new run's. Returns whether the steel results went.
bool DeleteResultsBeforeRun(const ProjectData& project);

// Deletes the zone results of a run that failed (".pri", ".pwr", ".tcf" and ".mas" of basePath,
// the project's folder and name; its caller holds the run lock): they hold no complete row that a reader could use. The
// run log and the solver input stay, so that the user can read why the run failed.
void DeleteBrokenRunResults(const QString& basePath);

} // namespace fyrel::document
