#pragma once

#include "app/frame/calc/termination_signals.h"

#include <QObject>
#include <QPointer>

// The session's request to end the program (SIGTERM, SIGHUP, SIGINT), as the main window takes it.
// Once the window is shown, a request closes it as its close box would; a request while a close is
// under way (its questions, or the wait for a stopped zone run) joins that close, so that the
// program never ends with the engine host still running and the run log silent. Before the window
// is shown, a request closes the start-up box that waits for an answer, asks nothing more, and
// the program ends without showing its window.

namespace fyrel::frame {

class MainWindow;

class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(QObject* parent = nullptr);

    // From now on a request closes `window`.
    void Watch(MainWindow& window);
    // A request came before the window was watched.
    bool Ending() const { return ending_; }

private:
    void Request();

    TerminationSignals signals_;
    QPointer<MainWindow> window_;
    bool ending_ = false;
};

} // namespace fyrel::frame
