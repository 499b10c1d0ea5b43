#pragma once

#include <QString>

#include "app/run/calc/run_log.h"

namespace fyrel::run {

using run::ParseRunLog;
using run::ReadRunLog;
using run::RunLog;

// The text of the run summary window after a run that left results: "Results:", when and why the
// run ended early (`earlyEnd`, empty for a complete run), the lines found, and how to close the
// window; line breaks are CR LF.
QString RunSummaryText(const RunLog& log, const QString& earlyEnd = QString());

// The message of an abnormal end: the engine's problem text when the log holds one; otherwise the
// general notice, after what went wrong with the host (`hostFailure`) when that is known, so that
// a run that failed is never left without a word.
QString AbnormalEndMessage(const RunLog& log, const QString& hostFailure);

// A run that ended as if normally but left no result row.
inline const QString kNoResultRow = QStringLiteral("The zone run wrote no result row.");
// A host that did not stop within the closing window's bound (seconds, %1) and was ended by force.
inline const QString kStoppedByForce =
    QStringLiteral("stopped by the user; Server did not end within %1 s and was ended");
inline const QString kAbnormalRunTermination =
    QStringLiteral("Abnormal run termination. Check your data and try again.");

} // namespace fyrel::run
