#include "app/document/file_exists.h"

#include <QFile>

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

} // namespace fyrel::document
