/*
 * Runs the host's TLS WebSocket listener. take() refuses a pending socket whose address already
 * has its quota of open links and passes the rest to admit(), which numbers the link, wires its
 * signals and starts its silence timer. heardFrame() bounds the size of each arriving message and
 * heard() bounds its rate before the text goes to the game server. The game server's answers
 * return through deliver(), which sends them to the links they name and closes those it marks. A
 * link leaves links_ through drop(), which aborts it, or through gone(), once its socket has
 * disconnected; both then tell the game server.
 */
#include "network/host_server.h"

#include <QSslSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

#include "network/game_event_line.h"
#include "network/protocol_error.h"
#include "network/protocol_writer.h"
#include "network/secure_link.h"

namespace vorbix {

namespace {

// The address a link comes from, an IPv4 one alike however the socket was opened.
QString addressOf(const QWebSocket& socket)
{
    const QHostAddress peer = socket.peerAddress();
    bool isIpv4 = false;
    const quint32 ipv4 = peer.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(ipv4).toString() : peer.toString();
}

// The TLS socket under a link: the server keeps it among its own children,
// where the link's peer tells it from the others.
QSslSocket* tlsSocketOf(const QWebSocketServer& server, const QWebSocket& link)
{
    // Gives nullptr when no child has the link's peer port and address; admit() then leaves the
    // socket option unset.
    for (QSslSocket* tls : server.findChildren<QSslSocket*>())
        if (tls->peerPort() == link.peerPort() && tls->peerAddress() == link.peerAddress()) return tls;
    return nullptr;
}

void send(QWebSocket& socket, const ServerMessage& message)
{
    socket.sendTextMessage(QString::fromUtf8(writeMessage(message)));
}

// A socket closed after its last message: the close frame follows the message on the wire.
void sendAndClose(QWebSocket& socket, const ServerMessage& message)
{
    send(socket, message);
    socket.close();
}

}  // namespace

HostServer::HostServer(GameServer& games, const HostCertificate& certificate, LinkLimits limits)
    : games_(games), limits_(limits), context_(std::make_unique<QObject>())
{
    // The server is a child of context_, so it is deleted with context_; SecureMode makes every
    // handshake TLS.
    server_ = new QWebSocketServer(QStringLiteral("vorbix"), QWebSocketServer::SecureMode, context_.get());
    server_->setSslConfiguration(hostTlsConfiguration(certificate));
    QObject::connect(server_, &QWebSocketServer::newConnection, context_.get(), [this] { take(); });
    QObject::connect(
        server_, &QWebSocketServer::serverError, context_.get(),
        [this](QWebSocketProtocol::CloseCode code) { log(QStringLiteral("handshake refused (%1)").arg(code)); });
}

HostServer::~HostServer() = default;

std::optional<QString> HostServer::listen(const QHostAddress& address, quint16 port)
{
    if (!server_->listen(address, port)) return server_->errorString();
    // It logs serverPort() rather than port, so a request for port 0 logs the port actually taken.
    log(QStringLiteral("listening on %1 port %2").arg(address.toString()).arg(server_->serverPort()));
    return std::nullopt;
}

quint16 HostServer::port() const { return server_->serverPort(); }

std::vector<LinkId> HostServer::links() const
{
    std::vector<LinkId> open;
    // links_ is ordered by LinkId, which only rises, so the oldest link comes first.
    for (const auto& [link, state] : links_) open.push_back(link);
    return open;
}

void HostServer::setLogger(std::function<void(const QString&)> logger) { logger_ = std::move(logger); }

void HostServer::take()
{
    while (QWebSocket* socket = server_->nextPendingConnection()) {
        socket->setParent(context_.get());
        const QString address = addressOf(*socket);
        // Links marked closing still count until they are gone; with the default of 8, a ninth
        // link from one address is refused.
        const auto from = std::count_if(links_.begin(), links_.end(),
                                        [&](const auto& entry) { return entry.second.address == address; });
        if (from < limits_.linksPerAddress) {
            admit(socket, address);
            continue;
        }
        log(QStringLiteral("a link from %1 refused: %2 open from there").arg(address).arg(from));
        // A refused socket never enters links_, so gone() never sees it; it deletes itself once
        // disconnected.
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        sendAndClose(*socket,
                     ErrorMessage{ProtocolCode::TooManyConnections,
                                  QStringLiteral("at most %1 links from one address").arg(limits_.linksPerAddress)});
    }
}

void HostServer::admit(QWebSocket* socket, const QString& address)
{
    const LinkId link = ++lastLink_;
    // A turn is several small messages: each goes out at once, not held back
    // waiting for the acknowledgement of the one before.
    if (QSslSocket* tls = tlsSocketOf(*server_, *socket)) tls->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // A frame longer than a whole message is refused from its header, never
    // read; a message of many frames is refused by heardFrame() before the
    // socket's own bound, which is there should it be missed.
    socket->setMaxAllowedIncomingFrameSize(MaxMessageBytes);
    socket->setMaxAllowedIncomingMessageSize(2 * static_cast<quint64>(MaxMessageBytes));
    // The timer is a child of the socket, so it dies with it; every text frame restarts it, so it
    // fires only after limits_.silence without one.
    auto* silence = new QTimer(socket);
    silence->setSingleShot(true);
    silence->setInterval(limits_.silence);
    // Silence drops the link at once through drop(), with no error message sent.
    QObject::connect(silence, &QTimer::timeout, context_.get(),
                     [this, link] { drop(link, QStringLiteral("silent for %1 ms").arg(limits_.silence.count())); });
    QObject::connect(socket, &QWebSocket::textFrameReceived, context_.get(),
                     [this, link](const QString& frame, bool last) { heardFrame(link, frame.size(), last); });
    QObject::connect(socket, &QWebSocket::textMessageReceived, context_.get(),
                     [this, link](const QString& text) { heard(link, text); });
    QObject::connect(socket, &QWebSocket::binaryFrameReceived, context_.get(),
                     [this, link] { refuse(link, ProtocolCode::TooLarge, QStringLiteral("a message is text")); });
    // Queued: the socket may tell from within a call of ours that writes to it.
    QObject::connect(
        socket, &QWebSocket::disconnected, context_.get(), [this, link] { gone(link); }, Qt::QueuedConnection);
    links_.emplace(link, Link{socket, address, silence, MessageRate(limits_.messagesPerSecond)});
    silence->start();
    log(QStringLiteral("link %1 opened from %2").arg(link).arg(address));
}

void HostServer::heardFrame(LinkId link, qsizetype size, bool last)
{
    const auto found = links_.find(link);
    // Frames of a link already answered for the last time are ignored and no longer keep it alive.
    if (found == links_.end() || found->second.closing) return;
    Link& state = found->second;
    state.silence->start();
    // The characters of a text are at most its bytes in UTF-8.
    state.arriving += size;
    // Example: with a limit of 1000, frames of 600 and 500 characters reach 1100, and the second
    // frame is refused before the message is whole.
    if (state.arriving > MaxMessageBytes) {
        refuse(link, ProtocolCode::TooLarge, QStringLiteral("a message has at most %1 bytes").arg(MaxMessageBytes));
        return;
    }
    if (last) state.arriving = 0;
}

void HostServer::heard(LinkId link, const QString& text)
{
    const auto found = links_.find(link);
    if (found == links_.end() || found->second.closing) return;
    // Over the rate, the message is answered with an error and never reaches the game server; the
    // link stays open.
    if (!found->second.rate.admit(MessageRate::Clock::now())) {
        send(*found->second.socket,
             ErrorMessage{ProtocolCode::TooManyMessages,
                          QStringLiteral("at most %1 messages a second").arg(limits_.messagesPerSecond)});
        return;
    }
    deliver(link, games_.receive(link, text.toUtf8()));
}

void HostServer::refuse(LinkId link, const QString& code, const QString& reason)
{
    const auto found = links_.find(link);
    if (found == links_.end() || found->second.closing) return;
    Link& state = found->second;
    // The link is marked before sending; its entry stays in links_ until the socket reports it
    // disconnected and gone() removes it.
    state.closing = true;
    log(QStringLiteral("link %1: error %2: %3").arg(link).arg(code, reason));
    sendAndClose(*state.socket, ErrorMessage{code, reason});
}

void HostServer::deliver(LinkId sender, const std::vector<Delivery>& deliveries)
{
    for (const Delivery& delivery : deliveries) {
        const auto found = links_.find(delivery.link);
        if (found == links_.end() || found->second.closing) continue;
        QWebSocket& socket = *found->second.socket;
        if (delivery.message) {
            // Only messages to the sender itself are logged, and only those that gameEventLine
            // gives a line for.
            if (delivery.link == sender)
                if (const auto line = gameEventLine(*delivery.message))
                    log(QStringLiteral("link %1: %2").arg(delivery.link).arg(*line));
            send(socket, *delivery.message);
        }
        if (delivery.close) {
            // A delivery's message goes out before its close; the entry is removed later, by
            // gone().
            found->second.closing = true;
            socket.close();
        }
    }
}

void HostServer::closeLink(LinkId link) { drop(link, QStringLiteral("closed by the host")); }

void HostServer::drop(LinkId link, const QString& why)
{
    const auto found = links_.find(link);
    if (found == links_.end()) return;
    QWebSocket* socket = found->second.socket;
    log(QStringLiteral("link %1 dropped: %2").arg(link).arg(why));
    // The entry goes first, so the queued disconnected signal finds nothing and gone() does not
    // tell the game server a second time; abort() skips the closing handshake.
    links_.erase(found);
    socket->abort();
    // The socket is released with deleteLater, not delete: drop() may run from the timeout of the
    // silence timer, which is a child of this socket.
    socket->deleteLater();
    // The game server is told after the entry is erased, so deliver() skips any answer addressed
    // to this link.
    deliver(link, games_.linkClosed(link));
}

void HostServer::gone(LinkId link)
{
    const auto found = links_.find(link);
    if (found == links_.end()) return;
    QWebSocket* socket = found->second.socket;
    log(QStringLiteral("link %1 closed").arg(link));
    links_.erase(found);
    socket->deleteLater();
    deliver(link, games_.linkClosed(link));
}

void HostServer::log(const QString& line) const
{
    if (logger_) logger_(line);
}

}  // namespace vorbix
