#pragma once

#include <QDateTime>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/word_graph.h"
#include "honest_player.h"
#include "network/game_server.h"
#include "network/protocol_writer.h"
#include "storage/hosted_games_file.h"

// A hosting server on a store of its own, driven without sockets: each link
// keeps what it was sent, as a client would.
namespace vorbix::testing {

struct ServerFixture {
    // The store in `storeFolder`, or in a temporary folder of its own.
    explicit ServerFixture(QString storeFolder = {})
        : folder(storeFolder.isEmpty() ? std::make_optional<QTemporaryDir>() : std::nullopt),
          storeFolder(folder ? folder->path() : storeFolder)
    {
        open();
    }

    void open()
    {
        store = std::move(std::get<std::unique_ptr<HostedGamesFile>>(
            HostedGamesFile::open(storeFolder + QLatin1Char('/') + HostedGamesFileName, QDateTime::currentDateTime())));
        server = std::make_unique<GameServer>(*store, [this](int choice) { return choice == 1 ? &list : nullptr; });
    }

    // The server stops as a killed one would, and starts again from its store.
    QStringList restart()
    {
        server.reset();
        store.reset();
        open();
        return server->restore();
    }

    // A game of Anne's, with Anne on link 1 and Bert on link 2.
    CreatedGame startGame()
    {
        const CreatedGame game = std::get<CreatedGame>(server->createGame(QStringLiteral("Anne"), 1, 50));
        send(1, ClientMessage{Resume{game.id, QString::fromLatin1(game.hostToken.toHex())}});
        send(2, ClientMessage{Hello{game.id, QString::fromLatin1(game.secret.toHex()), QStringLiteral("Bert")}});
        return game;
    }

    void send(LinkId link, const ClientMessage& message) { sendBytes(link, writeMessage(message)); }

    void sendBytes(LinkId link, const QByteArray& bytes)
    {
        for (const Delivery& delivery : server->receive(link, bytes)) keep(delivery);
    }

    void keep(const Delivery& delivery)
    {
        if (delivery.message) {
            received[delivery.link].push_back(*delivery.message);
            if (const auto* table = std::get_if<Table>(&*delivery.message)) tables[delivery.link] = *table;
        }
        if (delivery.close) closed.insert(delivery.link);
    }

    // The last message a link was sent.
    const ServerMessage& last(LinkId link) const { return received.at(link).back(); }

    // The best play of the seat's rack on the board its table shows, or a pass.
    ClientMessage honestAction(LinkId link) const { return vorbix::testing::honestAction(generator, tables.at(link)); }

    std::optional<QTemporaryDir> folder;
    QString storeFolder;
    WordList list = englishList();
    engine::WordGraph graph = engine::WordGraph::fromWordList(list);
    engine::MoveGenerator generator{graph};
    std::unique_ptr<HostedGamesFile> store;
    std::unique_ptr<GameServer> server;
    std::map<LinkId, std::vector<ServerMessage>> received;
    std::map<LinkId, Table> tables;
    std::set<LinkId> closed;
};

// Every tile is somewhere: on the board, on a rack or in the bag.
inline int tilesOf(const Table& table)
{
    return static_cast<int>(table.board.size()) + table.rackCounts[0] + table.rackCounts[1] + table.bag;
}

}  // namespace vorbix::testing
