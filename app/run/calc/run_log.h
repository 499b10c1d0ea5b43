#pragma once

#include <QString>

#include <string>
#include <vector>

namespace fyrel::run {

// What the program takes from the engine's run log (".OUT"). For each kind of line only the last
// one of the file counts; a kind that the log does not hold is empty.
struct RunLog {
    bool exists = false;
    QString problem;         // the last " Problem ..." line from its 14th character on
    QString verdict;         // the last fire-size verdict ("The maximum ..."), as read
    QString allFire;         // the last "All fire ..." line, without blanks at either end
    QString switchToOneZone; // the last "Switch to ..." line, likewise
    QString fullyEngulfed;   // the last "Fully ..." line, likewise
    bool userBreak = false;  // the engine wrote that a stop request ended the run ("User break ...")
};

// The kinds of lines of `lines` (code page 1252 bytes, one line each, without line ends).
RunLog ParseRunLog(const std::vector<std::string>& lines);

// Reads the run log of the base path `basePath` (folder and project name, no extension), whatever
// the case of its extension; a last line still being written is left out. A missing log is no
// failure (exists stays false). Returns 0, or the operating system's error number when the log is
// there but cannot be read.
int ReadRunLog(const QString& basePath, RunLog& log);

// Adds a problem line of the run (platform::kRunProblem and `reason`) at the end of the run log of `basePath`, in
// whatever case its extension lies, after a line end when its last line was left unfinished. The
// main program records so why a run ended early when only it knows (a host that crashed or was
// killed), so that every reader of the log says the same, also after a reopen. Returns 0, or the
// operating system's error number.
int RecordRunLogProblem(const QString& basePath, const QString& reason);

} // namespace fyrel::run
