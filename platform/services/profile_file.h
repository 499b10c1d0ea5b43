#pragma once

#include "platform/services/profile_document.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace fyrel::platform {

// A profile (INI) file on disk, read anew at every call as the platform's profile functions do,
// so that two readers and a writer always see the file as it stands.
class ProfileFile {
public:
    explicit ProfileFile(QString path) : path_(std::move(path)) {}
    const QString& Path() const { return path_; }

    // The parsed file; nothing when it is missing or cannot be read (the reason in *error).
    std::optional<ProfileDocument> Load(QString* error = nullptr) const;

    // As ProfileDocument, with a missing or unreadable file read as an empty one.
    QStringList ReadSection(const QString& section) const;
    QString ReadValue(const QString& section, const QString& key) const;

    // Replaces the entries of one section and leaves every other byte of the file as it was; a
    // missing file is created. The file is written beside itself and then renamed over the old one,
    // so a failure leaves the old file whole. False when the file exists but cannot be read, when
    // an entry is refused, or when the file cannot be written (the reason in *error).
    bool WriteSection(const QString& section, const QStringList& entries, QString* error = nullptr) const;

private:
    QString path_;
};

} // namespace fyrel::platform
