#pragma once

#include "app/document/run_time_error.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// The lines of the zone run's log that the report quotes: the fire-size verdict that the engine
// writes while it reads its input, and the last event line of each transition criterion.

namespace fyrel::report {

struct RunLogSummary {
    QString fireSize;   // the last line beginning "The maximum", as read
    QString allFire;    // the last " All fire ..." line, trimmed
    QString switchLine; // the last " Switch to ..." line, trimmed
    QString engulfed;   // the last " Fully ..." line, trimmed
};

// The summary of the log's lines (code page 1252 bytes).
RunLogSummary SummariseRunLog(const std::vector<std::string>& lines);

// Reads the run log at `path` (its name matched without regard to case, as the engine writes
// ".OUT"). `found` tells whether it exists; a log that exists but cannot be read is a failure.
std::optional<document::RunTimeError> ScanRunLog(const QString& path, RunLogSummary& summary, bool& found);

} // namespace fyrel::report
