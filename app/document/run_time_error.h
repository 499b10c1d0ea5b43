#pragma once

#include <QString>

#include "app/document/program_title.h"

// How the main program names a failure to the user: the place ("Error Save File ", "Error Open
// File"), the error number, ": " and the error's description, in a critical box titled with the
// application title. The numbers are those the program has always shown for these failures.

namespace fyrel::document {

struct RunTimeError {
    int number = 0;
    QString description;
};

namespace runtime {
inline RunTimeError Overflow()
{
    return {6, QStringLiteral("Overflow")};
}
inline RunTimeError SubscriptOutOfRange()
{
    return {9, QStringLiteral("Subscript out of range")};
}
inline RunTimeError TypeMismatch()
{
    return {13, QStringLiteral("Type mismatch")};
}
inline RunTimeError FileNotFound()
{
    return {53, QStringLiteral("File not found")};
}
inline RunTimeError DeviceIo(const QString& cause)
{
    return {57, QStringLiteral("Device I/O error (%1)").arg(cause)};
}
inline RunTimeError InputPastEnd()
{
    return {62, QStringLiteral("Input past end of file")};
}
inline RunTimeError PathFileAccess(const QString& cause)
{
    return {75, QStringLiteral("Path/File access error (%1)").arg(cause)};
}
inline RunTimeError InvalidPropertyValue()
{
    return {380, QStringLiteral("Invalid property value")};
}
} // namespace runtime

// place & number & ": " & description.
inline QString FailureText(const QString& place, const RunTimeError& error)
{
    return place + QString::number(error.number) + QStringLiteral(": ") + error.description;
}

} // namespace fyrel::document
