#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One copy of the program per user settings store listens on a local socket; a copy started
// beside it finds the socket taken and, when the user agrees, hands its command line over through
// it instead of running. The socket's name follows the settings folder, so the copies that share a
// recent-file list meet, and tests with their own settings folder run apart from the user's copy.

namespace fyrel::frame {

class InstanceChannel : public QObject {
    Q_OBJECT

public:
    // The socket name of the copies that share the settings file settingsFile.
    static QString ChannelName(const QString& settingsFile);

    explicit InstanceChannel(QString name, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // Whether a copy is listening on the channel.
    bool AnotherCopyRuns() const;
    // Hands text to the listening copy; false when there is none or it could not be reached.
    bool HandOver(const QString& text) const;
    // Starts listening; a socket left by a copy that ended without closing it is taken over.
    bool Listen();

signals:
    // A text handed over by another copy (possibly empty), after that copy has closed the
    // connection.
    void CommandLineReceived(const QString& text);

private:
    void Accept();

    QString name_;
    QLocalServer* server_ = nullptr;
};

} // namespace fyrel::frame
