#include "app/frame/hand_overs.h"

#include "app/document/file_exists.h"
#include "app/document/program_title.h"
#include "app/frame/calc/frame_services.h"
#include "app/frame/main_window.h"
#include "platform/services/message_box.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <utility>

namespace fyrel::frame {

void HandOvers::Receive(const QString& text)
{
    // Texts that arrive while the window is starting, or asks and waits before it closes, wait.
    if (!started_ || window_.closing_) {
        pending_.append(text);
        return;
    }
    if (window_.isMinimized()) {
        window_.showNormal();
    }
    window_.raise();
    window_.activateWindow();
    // The run's project stays open until the run ends; the project handed over opens then, and
    // the user is told so now.
    if (window_.closeAfterRun_) {
        pending_.append(text);
        AddToRecentFiles();
        window_.StoreRecentFiles();
        Withdraw();
        return;
    }
    if (window_.ZoneRun() != nullptr && window_.ZoneRun()->Running()) {
        pending_.append(text);
        Announce(text);
        return;
    }
    if (!text.isEmpty() && text.contains(QLatin1Char('/'))) {
        window_.Commands().OpenAnalysis(text);
    }
}

void HandOvers::StartupFinished()
{
    started_ = true;
    OpenPending();
}

void HandOvers::Announce(const QString& text)
{
    // A text without a folder opens nothing, now or later.
    const QString name = QFileInfo(text).fileName();
    if (!text.contains(QLatin1Char('/')) || name.isEmpty()) {
        return;
    }
    {
        // The run may end while the notice is up: the project opens once it has been read.
        const QScopedValueRollback announcing(announcing_, true);
        platform::ShowMessage(
            QStringLiteral("A zone run is under way. %1 will be opened when the run has ended.").arg(name),
            platform::msg::kInformation, document::kApplicationTitle);
    }
    if (window_.ZoneRun() == nullptr || !window_.ZoneRun()->Running()) {
        OpenPending();
    }
}

void HandOvers::OpenPending()
{
    if (announcing_) {
        return;
    }
    const QStringList pending = std::exchange(pending_, {});
    for (const QString& text : pending) {
        Receive(text);
    }
}

QStringList HandOvers::Files() const
{
    QStringList files;
    for (const QString& text : pending_) {
        if (text.contains(QLatin1Char('/')) && !QFileInfo(text).fileName().isEmpty()) {
            files.append(document::ResolveName(text));
        }
    }
    return files;
}

void HandOvers::AddToRecentFiles()
{
    const QStringList files = Files();
    for (const QString& file : files) {
        window_.RecentFiles().AddFile(file);
    }
    if (!files.isEmpty()) {
        window_.DisplayMRU();
    }
}

void HandOvers::Withdraw()
{
    const QStringList files = Files();
    pending_.clear();
    for (const QString& file : files) {
        platform::ShowMessage(QStringLiteral("Fyrel is closing: %1 will not be opened. It is in the recent files.")
                                  .arg(QFileInfo(file).fileName()),
                              platform::msg::kInformation, document::kApplicationTitle);
    }
}

} // namespace fyrel::frame
