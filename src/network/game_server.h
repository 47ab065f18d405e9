#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "network/protocol_message.h"
#include "network/served_game.h"

namespace vorbix {

class HostedGamesFile;
class WordList;

// A link to the server, as the transport numbers it.
using LinkId = int;

// A message for one link; `close` ends the link once it is sent. A delivery
// without a message only closes.
struct Delivery {
    LinkId link = 0;
    std::optional<ServerMessage> message;
    bool close = false;
};

// The game a hosting program makes: what its invitation and its own seat need.
struct CreatedGame {
    QString id;
    QByteArray secret;
    QByteArray hostToken;
};

// The server that decides every play: it takes the bytes each link sends and
// returns what to send to whom. It holds the games, the bag and both racks;
// it writes every accepted action to the store before anyone is told of it.
// No socket here: the transport carries the bytes, the tests call it directly.
class GameServer {
public:
    // The word list of a choice (1 to 3), or none when it cannot be read.
    using WordLists = std::function<const WordList*(int choice)>;

    GameServer(HostedGamesFile& store, WordLists lists);
    ~GameServer();

    // Rebuilds every game of the store by replaying its actions; the reasons
    // of the games that could not be rebuilt, which are left out.
    QStringList restore();
    // A new Classic game; the host takes seat 1 under `hostName`.
    std::variant<CreatedGame, QString> createGame(const QString& hostName, int wordList, int sevenTileBonus);

    // Where the seeds of new games come from: the system's random source
    // unless set, so that a game's bag cannot be foreseen.
    void setSeeds(std::function<quint64()> seeds);

    std::vector<Delivery> receive(LinkId link, const QByteArray& bytes);
    // The link is gone: the other seat is told.
    std::vector<Delivery> linkClosed(LinkId link);

    const ServedGame* game(const QString& id) const;

private:
    struct Seat {
        QString game;
        int seat = 0;
    };
    using Deliveries = std::vector<Delivery>;

    Deliveries handle(LinkId link, const ClientMessage& message);
    Deliveries hello(LinkId link, const Hello& hello);
    Deliveries resume(LinkId link, const Resume& resume);
    Deliveries act(LinkId link, int seq, const PlayerAction& action);
    Deliveries adjourn(LinkId link);
    Deliveries bye(LinkId link);
    // Seats the link, replacing an older link of the same seat, and tells everyone.
    Deliveries seatLink(LinkId link, ServedGame& game, int seat);
    void tellTables(const ServedGame& game, Deliveries& out) const;
    void tellPeer(const QString& game, int seat, bool connected, Deliveries& out) const;
    std::array<bool, 2> connectedSeats(const QString& game) const;
    std::vector<std::pair<LinkId, int>> linksOf(const QString& game) const;
    ServedGame* findGame(const QString& id);

    HostedGamesFile& store;
    WordLists lists;
    std::function<quint64()> seeds;
    std::map<QString, std::unique_ptr<ServedGame>> games;
    std::map<LinkId, Seat> seats;
};

}  // namespace vorbix
