#pragma once

#include <QString>

namespace fyrel::document {

// The program's one existence test: true when a file of that full path exists and can be opened
// for reading. An empty name or one with a wildcard ("*" or "?") is false without asking the file
// system; every failure of the query is false too, and nothing is reported.
bool FileExists(const QString& path);

} // namespace fyrel::document
