// The hosting server on a sequence of messages from four links, on a store of
// its own for each input. The input is a game (its first seat and the seed of
// its bag) and then chunks: bytes as a link might send them, or an action
// built from the bytes on what the link was last shown, with its seq, so that
// the rules are reached. After every step each message sent reads back
// equal, every table holds all 102 tiles and its own seat's rack only, and the
// turns accepted rise by one with each turn; at the end a server restored from
// the store holds the same game.
#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"
#include "engine/move_generator.h"
#include "engine/word_graph.h"
#include "english_graph.h"
#include "fuzz_check.h"
#include "model/square.h"
#include "model/tiles.h"
#include "network/game_server.h"
#include "network/protocol_error.h"
#include "network/protocol_reader.h"
#include "network/protocol_writer.h"
#include "storage/hosted_games_file.h"

using namespace vorbix;
using fuzzing::englishGraph;
using fuzzing::englishList;

namespace {

const QString GameId = QStringLiteral("f00d0000cafe");
const QByteArray Secret(16, '\x5a');
const QByteArray HostToken(16, '\x3c');
const QString HostName = QStringLiteral("Anne");
const QString GuestName = QStringLiteral("Bert");
constexpr int RackSize = 7;

GameServer::WordLists lists()
{
    return [](int choice) { return choice == 1 ? &englishList() : nullptr; };
}

// In memory when nobody chose a folder: each input writes a store of its own.
QString folderPattern()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const bool inMemory = qEnvironmentVariableIsEmpty("TMPDIR") && memory.isDir() && memory.isWritable();
    return (inMemory ? memory.filePath() : QDir::tempPath()) + QStringLiteral("/vorbix-game-server-XXXXXX");
}

QString storePath()
{
    static const QTemporaryDir folder(folderPattern());
    FUZZ_CHECK(folder.isValid());
    return folder.filePath(HostedGamesFileName);
}

void removeStore(const QString& path)
{
    for (const QString& end : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) QFile::remove(path + end);
}

// The game as createGame makes it, but with its bag and first seat taken from
// the input, so that an input plays the same every time.
HostedGame newGame(quint64 seed, int firstSeat)
{
    HostedGame game;
    game.id = GameId;
    game.secret = Secret;
    game.seed = seed;
    game.firstSeat = firstSeat;
    game.created = QDateTime::fromSecsSinceEpoch(1767225600).toUTC();
    game.names[0] = HostName;
    game.tokens[0] = HostToken;
    return game;
}

// The input read byte by byte; zeros once it is used up.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    bool empty() const { return at >= size; }
    std::uint8_t next() { return at < size ? data[at++] : 0; }
    QByteArray take(std::size_t count)
    {
        count = std::min(count, size - at);
        const QByteArray taken(reinterpret_cast<const char*>(data + at), static_cast<qsizetype>(count));
        at += count;
        return taken;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

// The tile of a pick: a letter of the rack, each taken once (a blank standing
// for a letter of the next byte), or, for a high pick, any letter.
LaidTile pickTile(QString& rack, std::uint8_t pick, int square, Bytes& bytes)
{
    if (rack.isEmpty() || pick >= 0xe0) return {square, static_cast<char>('A' + pick % 26), false};
    const qsizetype slot = pick % rack.size();
    const char letter = rack.at(slot).toLatin1();
    rack.remove(slot, 1);
    if (letter == '?') return {square, static_cast<char>('A' + bytes.next() % 26), true};
    return {square, letter, false};
}

// The square after `square` along a row or a column; 0 past the board's edge.
int nextSquare(int square, bool across)
{
    if (across) return columnOf(square) + 1 < BoardSize ? square + 1 : 0;
    return rowOf(square) + 1 < BoardSize ? square + BoardSize : 0;
}

// Tiles of the rack in one line from a square, over the squares already taken.
PlayAction playFrom(const Table& table, Bytes& bytes)
{
    const std::uint8_t start = bytes.next();
    const std::uint8_t shape = bytes.next();
    const bool across = (shape & 1) != 0;
    const int count = 1 + (shape >> 1) % RackSize;
    std::set<int> taken;
    for (const LaidTile& tile : table.board) taken.insert(tile.square);
    QString rack = table.rack;
    PlayAction play;
    int square = start < SquareCount ? start + 1 : CentreSquare;
    while (square != 0 && static_cast<int>(play.tiles.size()) < count) {
        if (!taken.contains(square)) play.tiles.push_back(pickTile(rack, bytes.next(), square, bytes));
        square = nextSquare(square, across);
    }
    return play;
}

TradeAction tradeFrom(const Table& table, Bytes& bytes)
{
    const int count = 1 + bytes.next() % RackSize;
    QString rack = table.rack;
    TradeAction trade;
    for (int at = 0; at < count; ++at) {
        const std::uint8_t pick = bytes.next();
        if (rack.isEmpty() || pick >= 0xe0) {
            trade.letters += QLatin1Char(static_cast<char>('A' + pick % 26));
            continue;
        }
        const qsizetype slot = pick % rack.size();
        trade.letters += rack.at(slot);
        rack.remove(slot, 1);
    }
    return trade;
}

// A play of the engine on the table, picked by the byte among all plays in
// their order (0 the best); a pass when there is none.
PlayerAction enginePlayFrom(const Table& table, Bytes& bytes)
{
    engine::Position position;
    for (const LaidTile& tile : table.board) {
        position.letters[static_cast<std::size_t>(tile.square)] = tile.letter;
        position.blanks[static_cast<std::size_t>(tile.square)] = tile.blank;
    }
    for (const QChar letter : table.rack)
        ++position.rack[letter == QLatin1Char('?') ? engine::BlankIndex : letter.toLatin1() - 'A'];
    std::vector<engine::Play> plays = engine::MoveGenerator(englishGraph(), table.bonus).allPlays(position);
    const std::uint8_t pick = bytes.next();
    if (plays.empty()) return PassAction{};
    engine::sortPlays(plays);
    PlayAction play;
    for (const engine::Placement& laid : engine::placementsOf(plays[pick % plays.size()]))
        play.tiles.push_back({laid.square, laid.letter, laid.blank});
    return play;
}

// The seq the link was last shown, now and then moved off by a few.
int seqFrom(const Table& table, Bytes& bytes)
{
    const std::uint8_t shift = bytes.next();
    return table.seq + (shift >= 0xf0 ? (shift & 0x0f) - 8 : 0);
}

ClientMessage actionFrom(int kind, const Table& table, Bytes& bytes)
{
    const int seq = seqFrom(table, bytes);
    switch (kind) {
    case 0: return PlayMessage{seq, playFrom(table, bytes)};
    case 1: return TradeMessage{seq, tradeFrom(table, bytes)};
    case 2: return PassMessage{seq};
    }
    const PlayerAction action = enginePlayFrom(table, bytes);
    if (const auto* play = std::get_if<PlayAction>(&action)) return PlayMessage{seq, *play};
    return PassMessage{seq};
}

QString hex(const QByteArray& key) { return QString::fromLatin1(key.toHex()); }

Table withoutRack(Table table)
{
    table.rack.clear();
    return table;
}

// What a client on a link knows: its seat and the last table and seq it was shown.
struct Link {
    int seat = 0;
    std::optional<int> seq;
    Table table;
};

// One input's server, its links as clients see them, and the checks of
// everything it sends.
class Run {
public:
    explicit Run(HostedGamesFile& store) : store(store), server(store, lists()) {}

    void open(quint64 seed, int firstSeat)
    {
        FUZZ_CHECK(!store.addGame(newGame(seed, firstSeat)));
        FUZZ_CHECK(server.restore().isEmpty());
        send(1, ClientMessage{Resume{GameId, hex(HostToken)}});
        send(2, ClientMessage{Hello{GameId, hex(Secret), GuestName}});
        FUZZ_CHECK(links[1].seat == 1 && links[2].seat == 2 && live().started());
    }

    // One chunk: its first byte names the link and what it sends.
    void step(Bytes& bytes)
    {
        const std::uint8_t head = bytes.next();
        const LinkId link = 1 + (head & 3);
        if ((head & 4) != 0) return sendBytes(link, bytes.take(bytes.next()));
        const int kind = (head >> 3) % 8;
        if (kind < 4) return send(link, actionFrom(kind, links[link].table, bytes));
        if (kind == 4) return send(link, resumeFrom(bytes.next()));
        if (kind == 5) return send(link, helloFrom(bytes.next()));
        if (kind == 6) return send(link, otherFrom(bytes.next()));
        checkStep(server.linkClosed(link));
        links.erase(link);
    }

    // A server started again from the store holds the same game, and shows
    // seat 1 the table it was last shown.
    void checkRestored()
    {
        GameServer again(store, lists());
        FUZZ_CHECK(again.restore().isEmpty());
        const ServedGame* restored = again.game(GameId);
        FUZZ_CHECK(restored != nullptr);
        FUZZ_CHECK(restored->record() == live().record());
        for (int seat : {1, 2})
            FUZZ_CHECK(restored->tableFor(seat, {true, false}) == live().tableFor(seat, {true, false}));
        if (seatOneTable && seatOneTable->seq == live().accepted())
            FUZZ_CHECK(restored->tableFor(1, seatOneTable->connected) == *seatOneTable);
    }

private:
    const ServedGame& live() const { return *server.game(GameId); }

    ClientMessage resumeFrom(std::uint8_t pick) const
    {
        switch (pick % 4) {
        case 0: return Resume{GameId, hex(HostToken)};
        case 1: return Resume{GameId, hex(live().record().tokens[1])};
        case 2: return Resume{GameId, QString(32, QLatin1Char('0'))};
        }
        return Resume{QStringLiteral("nogame"), hex(HostToken)};
    }

    static ClientMessage helloFrom(std::uint8_t pick)
    {
        const QString names[] = {QStringLiteral("Cleo"), HostName, GuestName};
        return Hello{GameId, (pick & 1) != 0 ? hex(Secret) : QString(32, QLatin1Char('f')), names[(pick >> 1) % 3]};
    }

    static ClientMessage otherFrom(std::uint8_t pick)
    {
        switch (pick % 3) {
        case 0: return Adjourn{};
        case 1: return Bye{};
        }
        return Ping{};
    }

    void send(LinkId link, const ClientMessage& message) { sendBytes(link, writeMessage(message)); }

    void sendBytes(LinkId link, const QByteArray& bytes) { checkStep(server.receive(link, bytes)); }

    // The checks of what one step sent; a link told to close is closed, as
    // the transport does, and a later client on its number starts afresh.
    void checkStep(const std::vector<Delivery>& deliveries)
    {
        const int accepted = live().accepted();
        FUZZ_CHECK(accepted == acceptedBefore || accepted == acceptedBefore + 1);
        int turns = 0;
        std::optional<Table> shown;
        std::vector<LinkId> closing;
        for (const Delivery& delivery : deliveries) {
            if (delivery.message) {
                checkReadBack(*delivery.message);
                turns += std::holds_alternative<TurnMessage>(*delivery.message) ? 1 : 0;
                if (const auto* table = std::get_if<Table>(&*delivery.message)) {
                    // Both seats see the same game but for their racks.
                    if (shown) FUZZ_CHECK(withoutRack(*shown) == withoutRack(*table));
                    shown = *table;
                }
                take(delivery.link, *delivery.message, accepted);
            }
            if (delivery.close) closing.push_back(delivery.link);
        }
        FUZZ_CHECK((turns > 0) == (accepted > acceptedBefore));
        acceptedBefore = accepted;
        for (LinkId link : closing) {
            links.erase(link);
            checkStep(server.linkClosed(link));
        }
    }

    static void checkReadBack(const ServerMessage& message)
    {
        const auto again = readServerMessage(writeMessage(message));
        FUZZ_CHECK(std::holds_alternative<ServerMessage>(again));
        FUZZ_CHECK(std::get<ServerMessage>(again) == message);
    }

    // What the link's client learns from one message, checked against what it knew.
    void take(LinkId to, const ServerMessage& message, int accepted)
    {
        Link& link = links[to];
        if (const auto* welcome = std::get_if<Welcome>(&message)) {
            FUZZ_CHECK(welcome->game == GameId && (welcome->seat == 1 || welcome->seat == 2));
            FUZZ_CHECK(welcome->token == hex(live().record().tokens[static_cast<std::size_t>(welcome->seat - 1)]));
            link = Link{welcome->seat, std::nullopt, {}};
        } else if (const auto* table = std::get_if<Table>(&message)) {
            FUZZ_CHECK(link.seat != 0 && table->seq == accepted && (!link.seq || *link.seq == table->seq));
            checkTable(*table, link.seat);
            link.seq = table->seq;
            link.table = *table;
            if (link.seat == 1) seatOneTable = *table;
        } else if (const auto* turn = std::get_if<TurnMessage>(&message)) {
            FUZZ_CHECK(link.seq && turn->seq == *link.seq + 1 && turn->seq == accepted);
            link.seq = turn->seq;
        } else if (const auto* refused = std::get_if<Refused>(&message)) {
            FUZZ_CHECK(refused->seq == accepted);
        } else if (const auto* error = std::get_if<ErrorMessage>(&message)) {
            // The store is whole: it never refuses what the server asks of it.
            FUZZ_CHECK(isErrorCode(error->code) && error->code != ProtocolCode::ServerFault);
        }
    }

    void checkTable(const Table& table, int seat) const
    {
        const int own = table.rackCounts[static_cast<std::size_t>(seat - 1)];
        FUZZ_CHECK(table.rack.size() == own);
        if (!live().started()) return;
        const int tiles = static_cast<int>(table.board.size()) + table.rackCounts[0] + table.rackCounts[1] + table.bag;
        FUZZ_CHECK(tiles == TileCount);
        if (table.over) FUZZ_CHECK(table.rack == table.endRacks[static_cast<std::size_t>(seat - 1)]);
    }

    HostedGamesFile& store;
    GameServer server;
    std::map<LinkId, Link> links;
    int acceptedBefore = 0;
    std::optional<Table> seatOneTable;
};

// The store of one input, new and empty; none when it cannot be opened.
std::unique_ptr<HostedGamesFile> newStore(const QString& path)
{
    removeStore(path);
    auto opened = HostedGamesFile::open(path, QDateTime::currentDateTime());
    FUZZ_CHECK(std::holds_alternative<std::unique_ptr<HostedGamesFile>>(opened));
    return std::move(std::get<std::unique_ptr<HostedGamesFile>>(opened));
}

void play(Bytes& bytes, HostedGamesFile& store)
{
    const int firstSeat = 1 + (bytes.next() & 1);
    quint64 seed = 0;
    for (int at = 0; at < 4; ++at) seed = seed << 8 | bytes.next();
    Run run(store);
    run.open(seed, firstSeat);
    while (!bytes.empty()) run.step(bytes);
    run.checkRestored();
}

}  // namespace

// Qt SQL loads its SQLite driver through the application.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "game_server_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    englishGraph();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = storePath();
    {
        const std::unique_ptr<HostedGamesFile> store = newStore(path);
        Bytes bytes(data, size);
        play(bytes, *store);
    }
    removeStore(path);
    return 0;
}
