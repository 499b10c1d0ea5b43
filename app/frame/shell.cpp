#include "app/frame/shell.h"

#include "app/document/file_exists.h"
#include "platform/services/message_box.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace fyrel::frame {

namespace {

// Waits this long for the desktop's answer to which program opens a type.
constexpr int kQueryMilliseconds = 5000;

// Whether the desktop names a program for the file's type. The desktop opener hands a file on
// without telling whether any program took it, so a machine without a program for the type is
// found here, before the file is handed on.
bool DesktopHasProgramFor(const QString& path)
{
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty()) {
        return false;
    }
    QProcess answer;
    answer.start(query,
                 {QStringLiteral("query"), QStringLiteral("default"), QMimeDatabase().mimeTypeForFile(path).name()});
    if (!answer.waitForFinished(kQueryMilliseconds) || answer.exitStatus() != QProcess::NormalExit
        || answer.exitCode() != 0) {
        answer.kill();
        return false;
    }
    return !answer.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool OpenDocument(const QString& path, const QString& program)
{
    QString failure;
    if (!document::FileExists(path)) {
        failure = QStringLiteral("File not found");
    } else if (!DesktopHasProgramFor(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        failure = QStringLiteral("No program on this machine opens\n%1\n%2 is needed to open it.")
                      .arg(QFileInfo(path).absoluteFilePath(), program);
    }
    if (failure.isEmpty()) {
        return true;
    }
    platform::ShowMessage(failure, platform::msg::kInformation, QString());
    return false;
}

void PlaySoundFile(const QString& path)
{
    if (!document::FileExists(path)) {
        return;
    }
    // The sound servers' players first, then ALSA's; the first one installed plays.
    for (const QString& player : {QStringLiteral("pw-play"), QStringLiteral("paplay"), QStringLiteral("aplay")}) {
        const QString program = QStandardPaths::findExecutable(player);
        if (!program.isEmpty()) {
            const bool alsa = player == QStringLiteral("aplay");
            QProcess::startDetached(program, alsa ? QStringList{QStringLiteral("-q"), path} : QStringList{path});
            return;
        }
    }
}

} // namespace fyrel::frame
