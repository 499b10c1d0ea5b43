#pragma once

#include <QString>
#include <QStringList>

// The command lines that copies started later hand over to the window (the instance channel's
// texts). The project a text names opens in the window, which asks to save first; a text that
// arrives while the window starts or asks its close questions waits for that to end, one that
// arrives during a zone run for the run's end (the user is told at once), and one that the
// window's close cuts short goes to the recent files, with a word to the user.

namespace fyrel::frame {

class MainWindow;

class HandOvers {
public:
    explicit HandOvers(MainWindow& window) : window_(window) {}

    void Receive(const QString& text);
    // The window has started: what arrived meanwhile opens.
    void StartupFinished();
    // Opens what waited, unless the notice that a project waits for the run is still up.
    void OpenPending();
    // The projects handed over and not yet opened join the recent files.
    void AddToRecentFiles();
    // The window goes: nothing handed over is opened any more, and the user is told so.
    void Withdraw();

private:
    // Tells the user that the project handed over during a zone run opens at the run's end.
    void Announce(const QString& text);
    // The project files of the texts that wait; a text without a folder names none.
    QStringList Files() const;

    MainWindow& window_;
    bool started_ = false;
    bool announcing_ = false;
    QStringList pending_;
};

} // namespace fyrel::frame
