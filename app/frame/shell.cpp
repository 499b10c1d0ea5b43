#include "app/frame/shell.h"

#include "app/document/file_exists.h"
#include "platform/services/message_box.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace fyrel::frame {

namespace {

// Waits this long for the desktop's answer to which program opens a type.
constexpr int kQueryMilliseconds = 5000;

// Whether the program of a desktop entry (its file name, "viewer.desktop") is installed: the entry
// is found among the desktop's applications and the program its Exec line starts (or its TryExec
// line names) is there.
bool ProgramInstalled(const QString& entry)
{
    if (entry.trimmed().isEmpty()) {
        return false;
    }
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry.trimmed());
    QFile desktop(file);
    if (file.isEmpty() || !desktop.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    QString exec;
    QString tryExec;
    bool inEntry = false;
    while (!desktop.atEnd()) {
        const QString line = QString::fromUtf8(desktop.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QStringLiteral("[Desktop Entry]");
        } else if (inEntry && line.startsWith(QStringLiteral("TryExec="))) {
            tryExec = line.mid(8).trimmed();
        } else if (inEntry && line.startsWith(QStringLiteral("Exec="))) {
            exec = line.mid(5).trimmed();
        }
    }
    const QString program = !tryExec.isEmpty() ? tryExec : QProcess::splitCommand(exec).value(0);
    if (program.isEmpty()) {
        return false;
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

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
    // The desktop may still name a program that was removed since: only one whose entry and
    // program are both still there counts.
    const QStringList entries = QString::fromUtf8(answer.readAllStandardOutput()).trimmed().split(QLatin1Char(';'));
    return std::any_of(entries.begin(), entries.end(), [](const QString& entry) { return ProgramInstalled(entry); });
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
