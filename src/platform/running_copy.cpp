#include "platform/running_copy.h"

#include <QDir>
#include <QLocalSocket>

namespace vorbix {

namespace {

const QByteArray ForwardRequest = QByteArrayLiteral("forward\n");
constexpr int WaitMs = 1000;

}  // namespace

QString runningCopySocket(const QString& runtimeFolder)
{
    return QDir(runtimeFolder).filePath(QStringLiteral("vorbix.socket"));
}

ForwardRequests::ForwardRequests(const QString& socket, std::function<void()> bringForward)
    : bringForward(std::move(bringForward))
{
    // Only the holder of the lock gets here: a socket left behind is a crashed copy's.
    QLocalServer::removeServer(socket);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, [this] { answer(); });
    server.listen(socket);
}

void ForwardRequests::answer()
{
    while (QLocalSocket* caller = server.nextPendingConnection()) {
        connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        const auto read = [this, caller] {
            if (!caller->canReadLine()) return;
            if (caller->readLine() == ForwardRequest) bringForward();
            caller->disconnectFromServer();
        };
        connect(caller, &QLocalSocket::readyRead, this, read);
        // The request may have come with the connection.
        read();
    }
}

bool askRunningCopyForward(const QString& socket)
{
    QLocalSocket link;
    link.connectToServer(socket);
    if (!link.waitForConnected(WaitMs)) return false;
    link.write(ForwardRequest);
    const bool sent = link.waitForBytesWritten(WaitMs);
    link.disconnectFromServer();
    return sent;
}

}  // namespace vorbix
