#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QWebSocket>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "honest_player.h"
#include "network/game_link.h"
#include "network/game_server.h"
#include "network/host_server.h"
#include "network/protocol_reader.h"
#include "network/protocol_writer.h"
#include "network/secure_link.h"
#include "storage/hosted_games_file.h"
#include "wait_until.h"

// A hosting program on a loopback address, with its store, its game server
// and its sockets; the players that join it through their links; and guests
// that speak the protocol by hand.
namespace vorbix::testing {

using namespace std::chrono_literals;

inline HostCertificate madeCertificate()
{
    const QTemporaryDir folder;
    return std::get<HostCertificate>(loadOrMakeHostCertificate(folder.path()));
}

inline const HostCertificate& hostCertificate()
{
    static const HostCertificate made = madeCertificate();
    return made;
}

// A player's limits, with retries quick enough for a test.
inline LinkLimits quickRetries()
{
    LinkLimits limits;
    limits.firstRetry = 20ms;
    limits.longestRetry = 200ms;
    return limits;
}

inline QString hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }

// The table as the other seat sees it, but for the rack.
inline Table withoutRack(Table table)
{
    table.rack.clear();
    return table;
}

struct Host {
    explicit Host(QHostAddress address = QHostAddress(QHostAddress::LocalHost), LinkLimits limits = {})
        : address(std::move(address)), limits(limits)
    {
        start(0);
    }

    // Opens the store, rebuilds its games and listens on the port.
    void start(quint16 port)
    {
        store = std::move(std::get<std::unique_ptr<HostedGamesFile>>(
            HostedGamesFile::open(folder.filePath(HostedGamesFileName), QDateTime::currentDateTime())));
        games = std::make_unique<GameServer>(*store, [this](int choice) { return choice == 1 ? &list : nullptr; });
        restoreFailures = games->restore();
        server = std::make_unique<HostServer>(*games, hostCertificate(), limits);
        server->setLogger([this](const QString& line) { log << line; });
        failure = server->listen(address, port);
    }

    // The program stops: its sockets, its server, its store.
    void stop()
    {
        server.reset();
        games.reset();
        store.reset();
    }

    void restart()
    {
        const quint16 port = server->port();
        stop();
        start(port);
    }

    CreatedGame createGame() { return std::get<CreatedGame>(games->createGame(QStringLiteral("Anne"), 1, 50)); }

    Invitation invitation(const CreatedGame& game) const
    {
        return {address.toString(), server->port(), game.id, game.secret, hostCertificate().fingerprint};
    }

    bool logged(const QString& part) const
    {
        return std::any_of(log.begin(), log.end(), [&](const QString& line) { return line.contains(part); });
    }

    QTemporaryDir folder;
    QHostAddress address;
    LinkLimits limits;
    WordList list = englishList();
    std::unique_ptr<HostedGamesFile> store;
    std::unique_ptr<GameServer> games;
    std::unique_ptr<HostServer> server;
    QStringList restoreFailures;
    std::optional<QString> failure;
    QStringList log;
};

// A player on his link, keeping what it told him.
struct Player {
    Player(const Invitation& invitation, const QString& name, const QString& token = {},
           LinkLimits limits = quickRetries())
        : link(invitation, name, token, limits)
    {
        link.onMessage = [this](const ServerMessage& message) {
            messages.push_back(message);
            if (const auto* shown = std::get_if<Table>(&message)) table = *shown;
        };
        link.onState = [this](LinkState state, const QString& reason) { states.emplace_back(state, reason); };
    }

    int count(LinkState state) const
    {
        return static_cast<int>(
            std::count_if(states.begin(), states.end(), [state](const auto& told) { return told.first == state; }));
    }

    bool told(const ServerMessage& message) const
    {
        return std::find(messages.begin(), messages.end(), message) != messages.end();
    }

    // Seated, with a table of a started game.
    bool seated() const { return link.state() == LinkState::Connected && table && !table->names[1].isEmpty(); }

    GameLink link;
    std::vector<ServerMessage> messages;
    std::optional<Table> table;
    std::vector<std::pair<LinkState, QString>> states;
};

// Anne, the host's player, and Bert, his guest, seated at a new game.
struct TwoPlayers {
    explicit TwoPlayers(Host& host, LinkLimits limits = quickRetries())
        : game(host.createGame()),
          anne(host.invitation(game), QStringLiteral("Anne"), hex(game.hostToken), limits),
          bert(host.invitation(game), QStringLiteral("Bert"), {}, limits)
    {
    }

    bool sit()
    {
        anne.link.start();
        if (!waitUntil([&] { return anne.link.state() == LinkState::Connected; })) return false;
        bert.link.start();
        return waitUntil([&] { return anne.seated() && bert.seated(); });
    }

    Player& mover() { return anne.table->toMove == 1 ? anne : bert; }

    // The mover's honest action goes out, and both tables show it.
    bool playOne(const engine::MoveGenerator& generator)
    {
        const int seq = anne.table->seq;
        Player& player = mover();
        if (!player.link.send(honestAction(generator, *player.table))) return false;
        return waitUntil([&] { return anne.table->seq > seq && bert.table->seq > seq; });
    }

    CreatedGame game;
    Player anne;
    Player bert;
};

// A guest that speaks the protocol by hand over a socket pinned to the host.
struct RawGuest {
    RawGuest()
    {
        pinCertificate(socket, hostCertificate().fingerprint, {[this] { confirmed = true; }, {}});
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString& text) {
            const auto read = readServerMessage(text.toUtf8());
            if (const auto* message = std::get_if<ServerMessage>(&read)) heard.push_back(*message);
        });
    }

    bool open(const Host& host)
    {
        QUrl url;
        url.setScheme(QStringLiteral("wss"));
        url.setHost(host.address.toString());
        url.setPort(host.server->port());
        socket.open(url);
        return waitUntil([&] { return confirmed || closed(); }) && confirmed;
    }

    void send(const ClientMessage& message) { socket.sendTextMessage(QString::fromUtf8(writeMessage(message))); }

    bool closed() const { return socket.state() == QAbstractSocket::UnconnectedState; }

    int errors(const QString& code) const
    {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const ServerMessage& message) {
            const auto* error = std::get_if<ErrorMessage>(&message);
            return error && error->code == code;
        }));
    }

    int pongs() const
    {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(), [](const ServerMessage& message) {
            return std::holds_alternative<Pong>(message);
        }));
    }

    bool confirmed = false;
    std::vector<ServerMessage> heard;
    QWebSocket socket;
};

}  // namespace vorbix::testing
