#pragma once

#include <QByteArray>
#include <QString>

// The Windows code page 1252 (platform/files/cp1252.h) for Qt texts: Qt's converters do not know
// it, so the profile files translate through the table of the file layer.

namespace fyrel::platform {

QString DecodeCp1252(const QByteArray& bytes);

// A character that the code page cannot hold becomes "?".
QByteArray EncodeCp1252(const QString& text);

// The characters of the text that the code page cannot hold, each once, in the order they first
// stand; empty when it holds them all.
QString CharactersOutsideCp1252(const QString& text);

} // namespace fyrel::platform
