#pragma once

#include "app/document/project_lines.h"
#include "app/document/project_revision.h"
#include "app/document/run_time_error.h"

#include <QString>

#include <optional>

// A project file as read from the disk for one opening: its name as found there, its lines and
// the revision they name. The file is read and split into lines once; the refusals before an
// analysis is replaced and the reader work on what was read.

namespace fyrel::document {

struct ProjectFile {
    QString FName; // the full path, resolved without regard to case
    ProjectLines lines{QStringList()};
    FileRevision revision;
    // Why the file cannot be read: it cannot be opened or read, or its revision line is damaged.
    // The message names the file, and the line where it is known.
    std::optional<RunTimeError> failure;

    // Reads FName, which the caller has resolved (ResolveName).
    static ProjectFile Load(const QString& FName);
};

// The failure as the reader names it: the error, then the file and where the read stopped in it,
// line `line` (counted from 1), or past its last line when `pastEnd`.
RunTimeError Located(RunTimeError error, const QString& FName, qsizetype line, bool pastEnd);

// "Error Open File", the error number, ": " and its description, in the critical box.
void ShowOpenFailure(const RunTimeError& error);

// Before an analysis is replaced by the file: a file that cannot be read ("Error Open File") or is
// of a newer revision is refused with its message; true when it was refused.
bool RefuseProjectFile(const ProjectFile& file);

} // namespace fyrel::document
