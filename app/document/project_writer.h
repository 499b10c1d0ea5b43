#pragma once

#include "app/document/project_data.h"

#include <QByteArray>
#include <QString>

namespace fyrel::document {

// The project file of the analysis, current revision: CP1252 text, one value a line, every line
// ended by CR LF, numbers with "." whatever the user's locale.
QByteArray ProjectFileBytes(const ProjectData& project);

// Writes the project file FName. With Overwriting the project's result files are deleted once the
// new file is in place (they belong to what the file held before), unless a run of that project
// is under way. The file is written beside itself and renamed over
// the old one only when complete, so a failure leaves the previous file whole; the failure is
// shown ("Error Save File " with its cause) and the result is false.
bool WriteFile(const ProjectData& project, const QString& FName, bool Overwriting);

} // namespace fyrel::document
