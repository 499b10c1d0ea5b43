#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

namespace fyrel::run {

class AsyncShell;

// The main program's receiving side of one zone run: every text of the host passes through
// Change. The first two texts are the handshake (counted, not examined beyond being numbers);
// the second is answered at once with the run path. Later texts are told apart by their first
// four characters: "Time" and "Temp" carry the last report's numbers (written by the host with
// "." whatever the user's locale) and each "Temp" asks for the report to be drawn; "End" closes
// the run. The last text decides the outcome: "End" is a normal end (also after a stop),
// anything else an abnormal one. A receiver serves one run only, so nothing of an earlier run
// (its counter, its last "End") can count for the next.
class RunReceiver : public QObject {
    Q_OBJECT

public:
    // Listens to `shell`, which must outlive the receiver; `runPath` is the run base path
    // (folder and project name, no extension).
    RunReceiver(AsyncShell& shell, QString runPath, QObject* parent = nullptr);

    void Change(const QByteArray& text);

    int MessageCount() const { return messageCount_; }
    const QByteArray& LastText() const { return lastText_; }
    bool NormalEnd() const { return lastText_ == "End"; }
    // The last report: time in s, upper-layer temperature in K.
    float Time() const { return time_; }
    float Temperature() const { return temperature_; }
    // The numbers of the handshake texts: the host's end of the channel and its process id.
    qint32 TextWindow() const { return hTextWindow_; }
    qint32 Window() const { return hWindow_; }

signals:
    // A "Temp" text has completed a report: show Time and Temperature.
    void Draw();
    // A text that should carry a number does not: "Error Shell " & number & ": " & description.
    // The counter keeps the value it had reached.
    void ShellError(const QString& message);

private:
    std::optional<double> ReadNumber(const QByteArray& text);
    bool ReadWhole(const QByteArray& text, qint32& value);
    bool ReadSingle(const QByteArray& text, float& value);
    void Fail(int number, const char* description);

    AsyncShell& shell_;
    QString runPath_;
    int messageCount_ = 0;
    QByteArray lastText_;
    float time_ = 0.0f;
    float temperature_ = 0.0f;
    qint32 hTextWindow_ = 0;
    qint32 hWindow_ = 0;
};

} // namespace fyrel::run
