#include "app/document/file_exists.h"

#include "platform/files/file_name.h"

#include <QFile>

#include <filesystem>

namespace fyrel::document {

bool FileExists(const QString& path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?'))) {
        return false;
    }
    // Opening, not just a look-up: a folder or a file without read permission does not count.
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

QString ResolveName(const QString& path)
{
    if (path.isEmpty()) {
        return path;
    }
    const std::filesystem::path resolved =
        platform::ResolveFileName(std::filesystem::path(QFile::encodeName(path).toStdString()));
    return QFile::decodeName(QByteArray::fromStdString(resolved.string()));
}

} // namespace fyrel::document
