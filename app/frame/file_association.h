#pragma once

#include <QString>

// The association of the project files with the program, in the user's XDG data folder: a
// shared-MIME type for "*.<extension>" (mime/packages/<type name>.xml) and a desktop entry whose
// command starts the program with the document's path (applications/<type name>.desktop), both
// showing the program's icon, installed beside them (icons/hicolor/scalable/apps/). Written
// at every start, as the association always was; a file already holding the same text is left
// untouched.

namespace fyrel::frame {

// The MIME type name the association gives the project files.
QString MimeTypeName(const QString& typeName);

// The Exec line's program, quoted as desktop entries require, so that a folder with blanks,
// quotes, "$" or "%" in its name still starts this program and nothing else.
QString DesktopExecProgram(const QString& programPath);

// Writes the three files under dataHome. True when all hold the association afterwards; *updated is
// set when a file had to be written (the desktop databases then need a refresh). Failures are
// returned, never shown: the program runs the same without an association.
bool RegisterFileType(const QString& extension, const QString& programPath, const QString& typeName,
                      const QString& dataHome, bool* updated = nullptr);

// Asks the desktop's tools to take changed association files in, when they are installed; nothing
// waits for them.
void RefreshAssociationDatabases(const QString& dataHome);

} // namespace fyrel::frame
