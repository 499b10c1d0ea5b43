#include "app/frame/calc/instance_channel.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QVariant>

namespace fyrel::frame {
namespace {

// How long a starting copy waits for the running one to take its connection and its text (ms).
// The running copy answers from its event loop; a copy that hangs must not hang this one.
constexpr int kConnectWait = 1000;
constexpr int kWriteWait = 3000;
// A hand-over starts with this byte; a connection that only looks whether a copy runs sends none.
constexpr char kHandOver = '>';

} // namespace

QString InstanceChannel::ChannelName(const QString& settingsFile)
{
    const QByteArray hash = QCryptographicHash::hash(settingsFile.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("Fyrel-") + QString::fromLatin1(hash);
}

InstanceChannel::InstanceChannel(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::AnotherCopyRuns() const
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    const bool connected = socket.waitForConnected(kConnectWait);
    if (connected) {
        socket.disconnectFromServer();
    }
    return connected;
}

bool InstanceChannel::HandOver(const QString& text) const
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kConnectWait)) {
        return false;
    }
    const QByteArray bytes = kHandOver + text.toUtf8();
    if (socket.write(bytes) != bytes.size()) {
        return false;
    }
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kWriteWait)) {
            return false;
        }
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(kWriteWait);
    }
    return true;
}

bool InstanceChannel::Listen()
{
    if (server_ != nullptr) {
        return server_->isListening();
    }
    server_ = new QLocalServer(this);
    // Only this user may hand texts to this copy.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::Accept);
    if (server_->listen(name_)) {
        return true;
    }
    if (server_->serverError() == QAbstractSocket::AddressInUseError && !AnotherCopyRuns()) {
        QLocalServer::removeServer(name_);
        return server_->listen(name_);
    }
    return false;
}

void InstanceChannel::Accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        const auto finish = [this, socket] {
            if (socket->property("finished").toBool()) {
                return;
            }
            socket->setProperty("finished", true);
            const QByteArray bytes = socket->readAll();
            socket->deleteLater();
            if (bytes.startsWith(kHandOver)) {
                emit CommandLineReceived(QString::fromUtf8(bytes.mid(1)));
            }
        };
        connect(socket, &QLocalSocket::disconnected, this, finish);
        if (socket->state() != QLocalSocket::ConnectedState) {
            finish(); // closed before it was taken: its text is in the buffer all the same
        }
    }
}

} // namespace fyrel::frame
