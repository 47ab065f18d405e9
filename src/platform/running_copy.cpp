#include "platform/running_copy.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

#include <memory>

#include "platform/forward_request.h"

namespace vorbix {

namespace {

constexpr int WaitMs = 1000;

void drop(QLocalSocket* caller)
{
    caller->abort();
    caller->deleteLater();
}

}  // namespace

QString runningCopySocket(const QString& runtimeFolder)
{
    return QDir(runtimeFolder).filePath(QStringLiteral("vorbix.socket"));
}

ForwardRequests::ForwardRequests(const QString& socket, std::function<void()> bringForward)
    : socket(socket), bringForward(std::move(bringForward))
{
    server.setSocketOptions(QLocalServer::UserAccessOption);
    server.setMaxPendingConnections(MostCallers);
    connect(&server, &QLocalServer::newConnection, this, [this] { answer(); });
    // A failed accept() closes the server for good and deletes its socket,
    // without a signal: only a look at it tells.
    connect(&listeningCheck, &QTimer::timeout, this, [this] {
        if (!server.isListening()) listen();
    });
    listeningCheck.start(ListeningCheckMs);
    listen();
}

void ForwardRequests::listen()
{
    const QFileInfo there(socket);
    if (there.isDir() || there.isFile()) {
        problem = SingleCopyFault{SingleCopyFault::Place::Socket,
                                  there.isDir() ? SingleCopyFault::Reason::Folder
                                                : SingleCopyFault::Reason::RegularFile,
                                  socket, {}};
        return;
    }
    // Only the holder of the lock gets here: a socket left behind is a crashed copy's.
    QLocalServer::removeServer(socket);
    if (server.listen(socket))
        problem.reset();
    else
        problem = SingleCopyFault{SingleCopyFault::Place::Socket, SingleCopyFault::Reason::Other, socket,
                                  server.errorString()};
}

void ForwardRequests::answer()
{
    while (QLocalSocket* caller = server.nextPendingConnection()) {
        if (callers < MostCallers)
            hear(caller);
        else
            drop(caller);
    }
}

void ForwardRequests::hear(QLocalSocket* caller)
{
    ++callers;
    // The server as the context: the count is not touched while the server ends.
    connect(caller, &QObject::destroyed, &server, [this] { --callers; });
    connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
    // Qt keeps no more than the line waiting for us, however much is sent.
    caller->setReadBufferSize(ForwardRequest.size());
    QTimer::singleShot(CallerTimeMs, caller, [caller] { drop(caller); });
    const auto reader = std::make_shared<ForwardRequestReader>();
    const auto read = [this, caller, reader] {
        while (reader->verdict() == ForwardRequestReader::Verdict::Waiting && caller->bytesAvailable() > 0)
            reader->feed(caller->read(reader->wanted()));
        if (reader->verdict() == ForwardRequestReader::Verdict::Waiting) return;
        if (reader->verdict() == ForwardRequestReader::Verdict::Forward) bringForward();
        drop(caller);
    };
    connect(caller, &QLocalSocket::readyRead, this, read);
    // The request may have come with the connection.
    read();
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
