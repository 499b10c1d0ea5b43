#pragma once

#include "app/document/project_data.h"
#include "app/document/project_file.h"
#include "app/document/project_pages.h"

#include <QString>

namespace fyrel::document {

// Reads the project file FName into the document: the current revision and every older one,
// whose missing values keep what the document held (the caller has reset it to a new analysis)
// or take the defaults of the upgrade, with a notice or warning for each upgrade. The pages are
// confirmed at the points where the file completes them. Returns true when the whole read ran.
//
// A file that cannot be read to its end shows "Error Open File" with the failure and gives the
// document back as it was before the read, untitled, so that no half-read analysis can be saved
// over the file it came from; the result is then false. A file of a newer revision than this
// program writes is refused with a message naming its revision, and the document stays as it was.
//
// The notices of the read (an older layout, a block the file lacks, a page's warning) are shown
// once the read has run: a read that fails shows its failure alone, naming the file and the line
// where the read stopped.
bool ReadFile(ProjectData& project, const ProjectFile& file, ProjectPages& pages);
// The same for the file of that name, resolved without regard to case and read for this call.
bool ReadFile(ProjectData& project, const QString& name, ProjectPages& pages);

// A project file that cannot be opened for reading (gone, or not readable) is refused with
// "Error Open File", naming the file and the system's reason, before anything of the open
// analysis is touched: true when it was refused. FName is resolved already (ResolveName).
bool RefuseUnopenable(const QString& FName);

} // namespace fyrel::document
