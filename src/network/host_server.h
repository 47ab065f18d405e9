#pragma once

#include <QHostAddress>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "network/game_server.h"
#include "network/host_certificate.h"
#include "network/link_limits.h"
#include "network/message_rate.h"

class QObject;
class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace vorbix {

// The sockets around the game server: WebSockets over TLS with the host's
// certificate. Each link is numbered; its texts go to the game server and
// what that answers goes out to its links. The limits of the protocol are
// kept here, before the game server sees a byte: the size of a message, the
// rate of a link, the links from one address, the silence of a link.
// The game server must outlive it.
class HostServer {
public:
    HostServer(GameServer& games, const HostCertificate& certificate, LinkLimits limits = {});
    ~HostServer();
    HostServer(const HostServer&) = delete;
    HostServer& operator=(const HostServer&) = delete;

    // Listens on the address; port 0 takes a free one. The reason when it cannot.
    std::optional<QString> listen(const QHostAddress& address, quint16 port = 0);
    // The port it listens on, 0 before it does.
    quint16 port() const;
    // The links open now, oldest first.
    std::vector<LinkId> links() const;
    // Ends the link at once, as a failing network would; its seat waits for a resume.
    void closeLink(LinkId link);
    // A line for each connection and each game event; none by default.
    void setLogger(std::function<void(const QString&)> logger);

private:
    struct Link {
        QWebSocket* socket = nullptr;
        QString address;
        QTimer* silence = nullptr;
        MessageRate rate;
        // The length of the message arriving so far, frame by frame.
        qsizetype arriving = 0;
        // Nothing more the link sends is heard: it was answered for the last time.
        bool closing = false;
    };

    void take();
    void admit(QWebSocket* socket, const QString& address);
    void heardFrame(LinkId link, qsizetype size, bool last);
    void heard(LinkId link, const QString& text);
    void refuse(LinkId link, const QString& code, const QString& reason);
    void deliver(LinkId sender, const std::vector<Delivery>& deliveries);
    void drop(LinkId link, const QString& why);
    void gone(LinkId link);
    void log(const QString& line) const;

    GameServer& games_;
    const LinkLimits limits_;
    std::function<void(const QString&)> logger_;
    std::map<LinkId, Link> links_;
    LinkId lastLink_ = 0;
    // Holds the server and every socket; declared last, so that it goes
    // first, taking its connections with it before its sockets are deleted.
    std::unique_ptr<QObject> context_;
    QWebSocketServer* server_ = nullptr;
};

}  // namespace vorbix
