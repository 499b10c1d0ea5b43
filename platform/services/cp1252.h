#pragma once

#include <QByteArray>
#include <QString>

// The Windows code page 1252, in which the program's data files are written: Latin-1 with
// printable characters in 0x80-0x9F ("€" is 0x80, the typographic quotes 0x91-0x94). Qt's
// converters do not know it, so the profile files translate through this table.

namespace fyrel::platform {

QString DecodeCp1252(const QByteArray& bytes);

// A character that the code page cannot hold becomes "?".
QByteArray EncodeCp1252(const QString& text);

} // namespace fyrel::platform
