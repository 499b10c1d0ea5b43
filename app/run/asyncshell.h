#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

#include "platform/channel/channel.h"

class QProcess;
class QSocketNotifier;

namespace fyrel {

// Starts the engine host without waiting for it and tells its owner by Terminated when the host
// has ended, which it finds by polling the process state with `moTimer`. Between the two runs a
// private channel: the host's texts come out of TextReceived (each acknowledged once its
// handlers have returned, which lets the host go on), and Send and Kill carry the main
// program's two messages, the run path and the stop request. The owner makes a new AsyncShell
// (and a new RunReceiver) for every run.
class AsyncShell : public QObject {
  Q_OBJECT

 public:
  // The error of a second Shell while a started host has not been seen to end.
  static constexpr int kErrorInUse = 5;
  static const QString kInUseDescription;

  explicit AsyncShell(QObject* parent = nullptr);
  // A host that still runs is not ended by force: its channel closes, so it stops the engine
  // at the next progress report and ends by itself. No Terminated follows.
  ~AsyncShell() override;
  AsyncShell(const AsyncShell&) = delete;
  AsyncShell& operator=(const AsyncShell&) = delete;

  // Starts `program` with the number of the host's end of a fresh channel as its one argument
  // and polls every `pollingInterval` ms (10 ms when 0 or less). A host that cannot be started
  // is not reported here: Failure() says why, and Terminated follows at the first poll.
  // False, and nothing else happens, while a host started earlier has not been seen to end
  // (error kErrorInUse, kInUseDescription).
  bool Shell(const QString& program, int pollingInterval);

  // The run path, as the bytes the file system names it by. Silent when there is no host.
  void Send(const QByteArray& text);
  // The stop request; the host takes it between two progress reports. Silent without a host.
  void Kill();

  bool InUse() const { return inUse_; }
  // Every failure of starting, talking to or ending the host, for the end of the run to show;
  // empty when there was none.
  const QString& Failure() const { return failure_; }

 signals:
  void TextReceived(const QByteArray& text);
  // Raised once per started host, from the event loop right after the poll that found it ended
  // and after every text it left has been delivered, so that a last "End" is never lost. The
  // handler may delete this object.
  void Terminated();

 private:
  // Delivers the next text, or with drain every text already sent.
  void ReadTexts(bool drain);
  void Tick();
  void NoteFailure(const QString& text);

  std::unique_ptr<QProcess> process_;
  Channel channel_;
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer moTimer_;
  bool inUse_ = false;
  bool reading_ = false;  // inside a text's handlers, which may wait in a modal message
  QString failure_;
};

}  // namespace fyrel
