#pragma once

#include "app/frame/session_end.h"
#include "app/frame/calc/termination_signals.h"
#include "app/modules/program_modules.h"
#include "window_test_support.h"

#include <QStringList>
#include <QWidget>
#include <QTemporaryDir>

#include <memory>

namespace fyrel::frame::test {

// The window exactly as the program's main() builds it: every module joined to the window before
// the start-up loads the definition data file and the pages. Flows a user goes through are tested
// here, so that a set-up of a test's own cannot hide a fault of the program's start-up.
struct ProgramHarness {
    // programFolder: where the program finds its data files and the engine host (a
    // ProgramFolder of the test's own, or the build's bin/).
    explicit ProgramHarness(QStringList arguments = {},
                            const QString& programFolder = QString::fromLatin1(FYREL_BIN_DIR));

    // The session's end requests (SIGTERM, SIGHUP, SIGINT) reach the window as in the program.
    bool signalsInstalled = TerminationSignals::Install();
    // Declared first, so that it outlives the window, which refers to it until it is gone.
    std::unique_ptr<fyrel::modules::ProgramModules> modules;
    Harness h;
    SessionEnd sessionEnd;
};

// A program folder laid out as the build's bin/: the definition data, the profile catalogue and
// the engine host Server, with the engine library the test names as libFyrel.so beside it (the
// host loads the engine from its own folder).
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& engineLibrary);

    QString Path() const { return dir_.path(); }
    // Every file was copied.
    bool Ready() const { return ready_; }

private:
    QTemporaryDir dir_;
    bool ready_ = false;
};

// The control of a page that carries `name`; a test that asks for a control the page lacks stops.
template <typename Control>
Control& Find(QWidget& page, const char* name)
{
    auto* control = page.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
        qFatal("no control %s", name);
    return *control;
}

} // namespace fyrel::frame::test
