#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>

#include "platform/channel/channel.h"

class QProcess;
class QSocketNotifier;

namespace fyrel::run {

// Starts the engine host without waiting for it and tells its owner by Terminated when the host
// has ended, which the system reports as it happens. Between the two runs a private channel: the
// host's texts come out of TextReceived (each acknowledged once its handlers have returned, which
// lets the host go on), and Send and Kill carry the main program's two messages, the run path and
// the stop request. The owner makes a new AsyncShell (and a new RunReceiver) for every run.
//
// The host waits for every acknowledgement, so a fast engine sends a text every few microseconds.
// A turn of the event loop for each would cost more than the engine itself; the texts are instead
// handled one after another for up to kTextSlice, after which the event loop gets its turn (the
// window's painting and input, a stop request, the timers).
class AsyncShell : public QObject {
    Q_OBJECT

public:
    // How long texts are handled in a row before the event loop gets its turn: well under what a
    // user notices of a key press, and long enough for thousands of texts.
    static constexpr std::chrono::milliseconds kTextSlice{20};
    // The error of a second Shell while a started host has not been seen to end.
    static constexpr int kErrorInUse = 5;
    static const QString kInUseDescription;

    explicit AsyncShell(QObject* parent = nullptr);
    // A host that still runs is not ended by force: its channel closes, so it stops the engine
    // at the next progress report and ends by itself. No Terminated follows.
    ~AsyncShell() override;
    AsyncShell(const AsyncShell&) = delete;
    AsyncShell& operator=(const AsyncShell&) = delete;

    // Starts `program` with the number of the host's end of a fresh channel as its one argument.
    // An end that must wait for a text's handler (one that shows a message and waits for the
    // user) is looked for again every `pollingInterval` ms (10 ms when 0 or less). A host that
    // cannot be started is not reported here: Failure() says why, and Terminated follows.
    // False, and nothing else happens, while a host started earlier has not been seen to end
    // (error kErrorInUse, kInUseDescription).
    bool Shell(const QString& program, int pollingInterval);

    // The run path, as the bytes the file system names it by. Silent when there is no host.
    void Send(const QByteArray& text);
    // The stop request; the host takes it between two progress reports. Silent without a host.
    void Kill();
    // Ends a host that did not stop when asked, by force; its end follows as any other.
    void EndByForce();

    bool InUse() const { return inUse_; }
    // Every failure of starting, talking to or ending the host, for the end of the run to show;
    // empty when there was none.
    const QString& Failure() const { return failure_; }

signals:
    void TextReceived(const QByteArray& text);
    // Raised once per started host, from the event loop right after its end was found and after
    // every text it left has been delivered, so that a last "End" is never lost. The handler may
    // delete this object.
    void Terminated();

private:
    // Delivers the texts that come within `slice`; with a slice of 0 every text already sent.
    void ReadTexts(std::chrono::milliseconds slice);
    // Ends the run once the host has ended and no text's handler is still running.
    void Tick();
    void NoteFailure(const QString& text);
    // The host's standard error goes on to ours; its own and the engine's reports ("Server: ...",
    // "Zone: ...": a library that cannot be loaded, a run log that cannot be written) are kept for
    // the failure that the user sees.
    void ReadErrorOutput();

    std::unique_ptr<QProcess> process_;
    platform::Channel channel_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer moTimer_; // looks again for an end that had to wait
    bool inUse_ = false;
    bool reading_ = false; // inside a text's handlers, which may wait in a modal message
    QString failure_;
    QByteArray errorOutput_; // what came of the host's standard error since its last line break
    QStringList reports_;    // the host's own reports, in the order they came
};

} // namespace fyrel::run
