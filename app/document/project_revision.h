#pragma once

#include "app/document/project_lines.h"

#include <QString>

// A project file names the revision of its layout on its first lines: "Revision", then the number
// in digits. A file written by a newer release may hold blocks this program would misread, so it
// is refused before anything of the open analysis is touched; a revision line that is no whole
// number ("-5", "206.5", "1e9") is damage, not a newer release.

namespace fyrel::document {

struct FileRevision {
    int revision = 0; // 0 for a file without a "Revision" line
    QString newer;    // the revision as a number, when it is newer than this program writes
    bool damaged = false;
};

// The revision that the file's first lines name. A "Revision" line that ends the file leaves the
// revision 0: the reader then finds the file cut short.
FileRevision RevisionOf(const ProjectLines& lines);

// Says that FName is of a newer revision, naming the file and its revision.
void ShowNewerRevision(const QString& FName, const QString& revision);

} // namespace fyrel::document
