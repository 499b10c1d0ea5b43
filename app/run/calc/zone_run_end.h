#pragma once

#include "app/document/project_data.h"

#include <QString>

// How the zone results beside a project came to an end, read from what the run left: the complete
// rows of the zone result file (".pri") and the run log. A run is complete when its rows reach
// the end of calculation; it ended early when the run log holds a problem line or the engine's
// stop, or its rows break off before that time; it failed when it left no complete row. An early
// end keeps its rows: every reader uses them and says that the run ended early, and when.

namespace fyrel::run {

struct ZoneRunEnd {
    bool rows = false;           // at least one complete result row
    bool early = false;          // rows there are, but the run did not reach its end
    double lastRowTime = 0;      // s, the time of the last complete row
    double endOfCalculation = 0; // s
    QString reason;              // why it ended early, in words; empty when nothing says why
    // Where the zone results stop reading whole ("The zone result file Hall.pri is damaged at line
    // 12"): the run's rows end at the last whole row before it, whatever the run reached.
    QString damage;
    // Why the zone results give no row to stand on (the file cannot be read, or holds no whole
    // row); empty when they hold one.
    QString noRows;
};

// The run's time limits as the solver input had them: the end of calculation and the largest
// time step, s.
struct RunTimes {
    double endOfCalculation = 0;
    double maximumTimeStep = 0;
};
RunTimes RunTimesOf(const document::ProjectData& project);

// Reads the end of the run whose files lie at basePath (folder and project name, no extension).
// `hostFailure` says why the host ended when the caller knows it (the end of a run in this
// session); the run log's own reason comes first.
ZoneRunEnd ReadZoneRunEnd(const QString& basePath, const RunTimes& times, const QString& hostFailure = {});
// The same for the project's own files; nothing (no rows) for an untitled project.
ZoneRunEnd ReadZoneRunEnd(const document::ProjectData& project);

// "Run ended early at 3620 s of 7200 s: " and the reason ("stopped by the user", the engine's
// problem text), or with a full stop when nothing says why. Empty for a complete run. For damaged
// zone results the damage and the time their whole rows reach: "The zone result file Hall.pri is
// damaged at line 12: the run's rows are read up to 660 s of 7200 s.", then the run's own reason
// when it has one.
QString EarlyEndText(const ZoneRunEnd& end);

} // namespace fyrel::run
