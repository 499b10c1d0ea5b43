#pragma once

#include <QString>
#include <QStringList>

// The start of the main program after this copy has been allowed to run (previous_instance.h),
// in its order: the file association, the regional settings check, the recent files, the
// definition data (without it the program ends with "Could not load definition files. Please
// reinstall Fyrel and retry."), the splash window, the pages at their defaults with their first
// snapshots, at least the splash's minimum time, the logo, the flow chart with its steps, and the
// project named on the command line.

namespace fyrel::frame {

class MainWindow;

struct StartupOptions {
    QStringList arguments; // the command line, the program first
    QString currentFolder; // against which a relative project path is taken
    QString programPath;   // the program the file association starts
    QString dataHome;      // the user's XDG data folder; empty: no association is written
    int splashMinimumMs = 3000;
};

// True when the window is ready to be shown; false when the program must end.
bool RunStartup(MainWindow& window, const StartupOptions& options);

} // namespace fyrel::frame
