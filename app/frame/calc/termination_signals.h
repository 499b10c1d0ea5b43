#pragma once

#include <QObject>

class QSocketNotifier;

// A request from the session to end the program (SIGTERM, SIGHUP, SIGINT) becomes a close request
// of the main window, as a session's end closes a window: its save question can still keep it
// open. The signal handler only writes a byte into a pipe; the event loop reads it.

namespace fyrel::frame {

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; the requests that arrive before Watch are kept.
    static bool Install();
    // Starts telling CloseRequested from the event loop.
    explicit TerminationSignals(QObject* parent = nullptr);

signals:
    void CloseRequested();

private:
    void Read();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace fyrel::frame
