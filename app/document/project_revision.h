#pragma once

#include <QString>

#include <optional>

// A project file names the revision of its layout on its first lines. A file written by a newer
// release may hold blocks this program would misread, so it is refused before anything of the
// open analysis is touched.

namespace fyrel::document {

// The revision that FName names when it is newer than the one this program writes; nothing for a
// file of a known revision, one without a "Revision" line or one that cannot be read (the reader
// reports those).
std::optional<double> NewerRevision(const QString& FName);

// For a file of a newer revision: says so, naming the file and its revision, and returns true.
bool RefuseNewerRevision(const QString& FName);

} // namespace fyrel::document
