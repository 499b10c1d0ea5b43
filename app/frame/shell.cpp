#include "app/frame/shell.h"

#include "app/document/file_exists.h"
#include "platform/services/message_box.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace fyrel::frame {

bool OpenDocument(const QString& path)
{
    QString failure;
    if (!document::FileExists(path)) {
        failure = QStringLiteral("File not found");
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        failure = QStringLiteral("No association for file extension");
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
