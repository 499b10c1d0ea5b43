#include "platform/services/profile_file.h"

#include <QFile>
#include <QSaveFile>

namespace fyrel::platform {
namespace {

void SetError(QString* error, const QString& text)
{
    if (error != nullptr) {
        *error = text;
    }
}

} // namespace

std::optional<ProfileDocument> ProfileFile::Load(QString* error) const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        SetError(error, file.errorString());
        return std::nullopt;
    }
    return ProfileDocument::FromBytes(bytes);
}

QStringList ProfileFile::ReadSection(const QString& section) const
{
    const std::optional<ProfileDocument> document = Load();
    return document ? document->Section(section) : QStringList();
}

QString ProfileFile::ReadValue(const QString& section, const QString& key) const
{
    const std::optional<ProfileDocument> document = Load();
    return document ? document->Value(section, key).value_or(QString()) : QString();
}

bool ProfileFile::WriteSection(const QString& section, const QStringList& entries, QString* error) const
{
    ProfileDocument document;
    if (QFile::exists(path_)) {
        // A file that exists but cannot be read must not be replaced by one section alone.
        std::optional<ProfileDocument> loaded = Load(error);
        if (!loaded) {
            return false;
        }
        document = std::move(*loaded);
    }
    if (!document.ReplaceSection(section, entries)) {
        SetError(error, QStringLiteral("an entry of section [%1] holds a line break or a section header").arg(section));
        return false;
    }
    QSaveFile file(path_);
    // Unbuffered, so that a short write (a full disk) shows in the count written instead of being
    // flushed late and committed as if whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        SetError(error, file.errorString());
        return false;
    }
    const QByteArray bytes = document.ToBytes();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        SetError(error, file.errorString());
        return false;
    }
    return true;
}

} // namespace fyrel::platform
