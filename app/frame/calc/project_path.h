#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A project is named by its folder (with its trailing separator) and its base name: the project
// file is folder + name + ".fyr", and every result file lies beside it under the same name.

namespace fyrel::frame {

struct ProjectPath {
    QString folder; // ends with "/"
    QString name;   // the file name without its extension

    QString ProjectFile() const { return folder + name + QStringLiteral(".fyr"); }
};

// Splits a chosen or handed-over file path at its last "/". The name is the file name less its
// three-letter extension, whatever that is (a chosen ".tem" or ".dat" names the project file of the
// same name); a file name without such an extension is the name as it stands. Nothing for a path
// without a folder or without a name.
std::optional<ProjectPath> SplitProjectPath(const QString& path);

// The project named on the command line: the arguments after the program, joined by blanks (an
// unquoted path with blanks arrives as several arguments), made absolute against the current
// folder. Nothing when there are none.
std::optional<ProjectPath> ParseCommandLine(const QStringList& arguments, const QString& currentFolder);

// The arguments after the program as the one text that a running copy is handed.
QString CommandLineText(const QStringList& arguments, const QString& currentFolder);

} // namespace fyrel::frame
