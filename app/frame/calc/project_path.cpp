#include "app/frame/calc/project_path.h"

#include <QDir>

namespace fyrel::frame {
namespace {

// ".fyr", ".tem", ".dat": the dot and three characters.
constexpr int kExtensionLength = 4;

} // namespace

std::optional<ProjectPath> SplitProjectPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        return std::nullopt;
    }
    QString name = path.mid(slash + 1);
    if (name.size() >= kExtensionLength && name.at(name.size() - kExtensionLength) == QLatin1Char('.')) {
        name.chop(kExtensionLength);
    }
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return ProjectPath{path.left(slash + 1), name};
}

QString CommandLineText(const QStringList& arguments, const QString& currentFolder)
{
    const QString text = arguments.mid(1).join(QLatin1Char(' '));
    if (text.isEmpty()) {
        return text;
    }
    return QDir::cleanPath(QDir(currentFolder).absoluteFilePath(text));
}

std::optional<ProjectPath> ParseCommandLine(const QStringList& arguments, const QString& currentFolder)
{
    const QString text = CommandLineText(arguments, currentFolder);
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return SplitProjectPath(text);
}

} // namespace fyrel::frame
