#include "app/frame/file_association.h"

#include "app/frame/program_icon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace fyrel::frame {
namespace {

// Writes text to path unless it holds it already.
bool WriteIfChanged(const QString& path, const QByteArray& text, bool& updated)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text) {
        return true;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        return false;
    }
    updated = true;
    return true;
}

QString XmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

QString MimeTypeName(const QString& typeName)
{
    return QStringLiteral("application/x-") + typeName.toLower().replace(QLatin1Char('.'), QLatin1Char('-'));
}

QString DesktopExecProgram(const QString& programPath)
{
    // Inside the quotes a backslash escapes '"', '`', '$' and '\'; the entry's own string escape
    // then doubles every backslash, and '%' stands for itself only when doubled.
    QString quoted;
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool RegisterFileType(const QString& extension, const QString& programPath, const QString& typeName,
                      const QString& dataHome, bool* updated)
{
    const QString mimeType = MimeTypeName(typeName);
    const QString mime = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                        "  <mime-type type=\"%1\">\n"
                                        "    <comment>%2</comment>\n"
                                        "    <glob pattern=\"*.%3\"/>\n"
                                        "    <icon name=\"%4\"/>\n"
                                        "  </mime-type>\n"
                                        "</mime-info>\n")
                             .arg(mimeType, XmlEscaped(typeName), XmlEscaped(extension), ProgramIconName());
    // The document's path is the whole command line of the program: one argument.
    const QString desktop = QStringLiteral("[Desktop Entry]\n"
                                           "Type=Application\n"
                                           "Name=Fyrel\n"
                                           "Comment=%1\n"
                                           "Exec=%2 %f\n"
                                           "Icon=%3\n"
                                           "MimeType=%4;\n"
                                           "Terminal=false\n"
                                           "NoDisplay=true\n")
                                .arg(typeName, DesktopExecProgram(programPath), ProgramIconName(), mimeType);
    bool written = false;
    const bool ok =
        WriteIfChanged(dataHome + QStringLiteral("/mime/packages/") + typeName + QStringLiteral(".xml"), mime.toUtf8(),
                       written)
        && WriteIfChanged(dataHome + QStringLiteral("/applications/") + typeName + QStringLiteral(".desktop"),
                          desktop.toUtf8(), written)
        && WriteIfChanged(dataHome + QStringLiteral("/icons/hicolor/scalable/apps/") + ProgramIconName()
                              + QStringLiteral(".svg"),
                          ProgramIconSvg(), written);
    if (updated != nullptr) {
        *updated = written;
    }
    return ok;
}

void RefreshAssociationDatabases(const QString& dataHome)
{
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!mimeTool.isEmpty()) {
        QProcess::startDetached(mimeTool, {dataHome + QStringLiteral("/mime")});
    }
    const QString desktopTool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktopTool.isEmpty()) {
        QProcess::startDetached(desktopTool, {dataHome + QStringLiteral("/applications")});
    }
}

} // namespace fyrel::frame
