#pragma once

#include <QString>

#include <string>
#include <vector>

namespace fyrel::run {

// What the end of a zone run takes from the engine's run log (".OUT"). For each kind of line only
// the last one of the file counts; a kind that the log does not hold is empty.
struct RunLog {
  bool exists = false;
  QString problem;        // the last " Problem ..." line from its 14th character on
  QString verdict;        // the last fire-size verdict ("The maximum ..."), as read
  QString allFire;        // the last "All fire ..." line, without blanks at either end
  QString switchToOneZone;  // the last "Switch to ..." line, likewise
  QString fullyEngulfed;  // the last "Fully ..." line, likewise
};

// The kinds of lines of `lines` (code page 1252 bytes, one line each, without line ends).
RunLog ParseRunLog(const std::vector<std::string>& lines);

// Reads the run log of the base path `basePath` (folder and project name, no extension), whatever
// the case of its extension. A missing log is no failure (exists stays false). Returns 0, or the
// operating system's error number when the log is there but cannot be read.
int ReadRunLog(const QString& basePath, RunLog& log);

// The text of the run summary window after a normal end: "Results:", the lines found, and how to
// close the window; line breaks are CR LF.
QString RunSummaryText(const RunLog& log);

// The message of an abnormal end: the engine's problem text when the log holds one; otherwise the
// general notice, after what went wrong with the host (`hostFailure`) when that is known, so that
// a run that failed is never left without a word.
QString AbnormalEndMessage(const RunLog& log, const QString& hostFailure);

inline const QString kAbnormalRunTermination =
    QStringLiteral("Abnormal run termination. Check your data and try again.");

}  // namespace fyrel::run
