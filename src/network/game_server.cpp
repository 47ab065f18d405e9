/*
 * Decides every play for all hosted games without touching sockets. receive() parses bytes and
 * handle() dispatches them. hello() and resume() seat a link through seatLink(), which closes an
 * older link of the same seat, sends the welcome, the tables and the peer's presence. act() checks
 * that the game has started and that the sequence number matches, tries the action, appends it to
 * the store and only then keeps it and tells both seats. games maps ids to games and seats maps
 * links to (game, seat); every lookup of a game's links scans seats. In hello, resume, adjourn and
 * act the store is written before memory changes, so a store failure leaves memory as it was.
 */
#include "network/game_server.h"

#include <QRandomGenerator>

#include "network/invitation.h"
#include "network/protocol_error.h"
#include "network/protocol_reader.h"
#include "network/refusal_reason.h"
#include "storage/hosted_games_file.h"

namespace vorbix {

namespace {

// Used only by createGame, on the host's trimmed name.
constexpr int NameLength = 40;

// closesLink decides by the code whether the link ends once the error is sent.
Delivery errorTo(LinkId link, const QString& code, const QString& reason)
{
    return {link, ErrorMessage{code, reason}, closesLink(code)};
}

// The first 12 hex digits of a new secret.
QString newGameId() { return QString::fromLatin1(newSecret().toHex().left(12)); }

// QByteArray::fromHex skips characters that are not hex digits, so bad text becomes bytes that
// sameSecret compares like any others.
QByteArray fromHex(const QString& text) { return QByteArray::fromHex(text.toLatin1()); }

}  // namespace

// By default each seed is a 64-bit value from the system's random generator.
GameServer::GameServer(HostedGamesFile& store, WordLists lists)
    : store(store), lists(std::move(lists)), seeds([] { return QRandomGenerator::system()->generate64(); })
{
}

void GameServer::setSeeds(std::function<quint64()> newSeeds) { seeds = std::move(newSeeds); }

GameServer::~GameServer() = default;

// A store that cannot be read yields its reason alone and no game. Each record is rebuilt from its
// facts without actions, then its actions are replayed in order.
QStringList GameServer::restore()
{
    QStringList failures;
    const auto stored = store.games();
    if (const auto* failure = std::get_if<HostedGamesFailure>(&stored)) return {failure->reason};
    for (const HostedGame& record : std::get<std::vector<HostedGame>>(stored)) {
        const WordList* words = lists(record.wordList);
        if (!words) {
            failures << QStringLiteral("game %1: its word list cannot be read").arg(record.id);
            continue;
        }
        HostedGame facts = record;
        facts.actions.clear();
        auto game = std::make_unique<ServedGame>(std::move(facts), *words);
        // Mirrors hello(), which starts the game when seat 2 is first taken; act() refuses every
        // action before that, so the replay must start from a started game.
        if (!record.tokens[1].isEmpty()) game->start();
        bool whole = true;
        // The && stops replaying after the first action that fails.
        for (const StoredAction& action : record.actions) whole = whole && game->replay(action);
        if (!whole) {
            // accepted() counts the actions that did replay, so after 5 good ones the message
            // names action 6. Such a game stays out of games, so no link can find it.
            failures << QStringLiteral("game %1: action %2 no longer plays").arg(record.id).arg(game->accepted() + 1);
            continue;
        }
        games[record.id] = std::move(game);
    }
    return failures;
}

// Answers a reason when the word list cannot be read or the store refuses the record; the game
// joins games only after the store holds it.
std::variant<CreatedGame, QString> GameServer::createGame(const QString& hostName, int wordList, int sevenTileBonus)
{
    const WordList* words = lists(wordList);
    if (!words) return QStringLiteral("the word list cannot be read");
    HostedGame record;
    record.id = newGameId();
    record.secret = newSecret();
    record.seed = seeds();
    record.wordList = wordList;
    record.sevenTileBonus = sevenTileBonus;
    // Who begins is drawn as the bag is: the seed's last bit.
    record.firstSeat = static_cast<int>(record.seed % 2) + 1;
    record.created = QDateTime::currentDateTimeUtc();
    record.names[0] = hostName.trimmed().left(NameLength);
    record.tokens[0] = newSecret();
    if (const auto failure = store.addGame(record)) return failure->reason;
    // Copied out before the record is moved into the game.
    const CreatedGame created{record.id, record.secret, record.tokens[0]};
    games[created.id] = std::make_unique<ServedGame>(std::move(record), *words);
    return created;
}

std::vector<Delivery> GameServer::receive(LinkId link, const QByteArray& bytes)
{
    const auto message = readClientMessage(bytes);
    // An unreadable message is answered with its protocol code; closesLink then decides whether
    // the link ends.
    if (const auto* error = std::get_if<ProtocolError>(&message)) return {errorTo(link, error->code, error->reason)};
    return handle(link, std::get<ClientMessage>(message));
}

GameServer::Deliveries GameServer::handle(LinkId link, const ClientMessage& message)
{
    // Ping, Hello and Resume are answered without a seat; everything below needs one.
    if (std::holds_alternative<Ping>(message)) return {{link, Pong{}}};
    if (const auto* asked = std::get_if<Hello>(&message)) return hello(link, *asked);
    if (const auto* asked = std::get_if<Resume>(&message)) return resume(link, *asked);
    if (!seats.contains(link))
        return {errorTo(link, ProtocolCode::NotJoined, QStringLiteral("say hello or resume first"))};
    if (const auto* play = std::get_if<PlayMessage>(&message)) return act(link, play->seq, play->action);
    if (const auto* trade = std::get_if<TradeMessage>(&message)) return act(link, trade->seq, trade->action);
    if (const auto* pass = std::get_if<PassMessage>(&message)) return act(link, pass->seq, PassAction{});
    if (std::holds_alternative<Adjourn>(message)) return adjourn(link);
    // Any message not matched above is handled as a bye.
    return bye(link);
}

// Checks in order: the game, the secret, a returning friend by name, a full table, a clash with
// the host's name; only then is seat 2 taken.
GameServer::Deliveries GameServer::hello(LinkId link, const Hello& hello)
{
    ServedGame* game = findGame(hello.game);
    if (!game) return {errorTo(link, ProtocolCode::NoSuchGame, QStringLiteral("no game %1 here").arg(hello.game))};
    HostedGame& record = game->record();
    if (!sameSecret(fromHex(hello.secret), record.secret))
        return {errorTo(link, ProtocolCode::WrongSecret, QStringLiteral("the secret is not the game's"))};
    // A friend whose welcome was lost with his link says hello again: the
    // secret and his name give him back his seat and its token.
    if (!record.tokens[1].isEmpty() && hello.name == record.names[1]) return seatLink(link, *game, 2);
    if (!record.tokens[1].isEmpty())
        return {errorTo(link, ProtocolCode::GameFull, QStringLiteral("both seats are taken; resume with your token"))};
    // A friend cannot take the host's exact name.
    if (hello.name == record.names[0])
        return {errorTo(link, ProtocolCode::NameTaken, QStringLiteral("the other player has that name"))};
    const QByteArray token = newSecret();
    // Stored before the record changes, so after a store failure seat 2 is still free for another
    // hello.
    if (const auto failure = store.takeSeat(record.id, 2, hello.name, token))
        return {errorTo(link, ProtocolCode::ServerFault, failure->reason)};
    record.names[1] = hello.name;
    record.tokens[1] = token;
    // The game starts when seat 2 is first taken; until then act() refuses every action.
    game->start();
    return seatLink(link, *game, 2);
}

GameServer::Deliveries GameServer::resume(LinkId link, const Resume& resume)
{
    ServedGame* game = findGame(resume.game);
    if (!game) return {errorTo(link, ProtocolCode::NoSuchGame, QStringLiteral("no game %1 here").arg(resume.game))};
    HostedGame& record = game->record();
    const QByteArray token = fromHex(resume.token);
    // Seat 1's token is checked first; 0 means the token matches neither seat.
    const int seat = sameSecret(token, record.tokens[0]) ? 1 : sameSecret(token, record.tokens[1]) ? 2 : 0;
    if (seat == 0) return {errorTo(link, ProtocolCode::WrongToken, QStringLiteral("the token is not a seat's"))};
    if (record.adjourned) {
        // Resuming an adjourned game clears the flag in the store first, then in memory.
        if (const auto failure = store.setAdjourned(record.id, false))
            return {errorTo(link, ProtocolCode::ServerFault, failure->reason)};
        record.adjourned = false;
    }
    return seatLink(link, *game, seat);
}

// Deliveries go out in this order: close-only ones to older links of the seat, the Welcome, a
// table to every link of the game, then the presence notice to the other seat.
GameServer::Deliveries GameServer::seatLink(LinkId link, ServedGame& game, int seat)
{
    Deliveries out;
    const QString& id = game.record().id;
    // A seat has one link: an older one, from before a drop, is closed.
    for (const auto& [other, otherSeat] : linksOf(id))
        if (otherSeat == seat && other != link) {
            // Unseated before the new link is added, so the counts below ignore it, and a later
            // linkClosed() on it finds nothing and tells the peer nothing.
            seats.erase(other);
            out.push_back({other, std::nullopt, true});
        }
    seats[link] = {id, seat};
    // Seat 1 uses tokens[0] and seat 2 uses tokens[1].
    const auto token = game.record().tokens[static_cast<std::size_t>(seat - 1)];
    out.push_back({link, Welcome{id, seat, QString::fromLatin1(token.toHex()), seat == 1}});
    tellTables(game, out);
    tellPeer(id, seat, true, out);
    return out;
}

GameServer::Deliveries GameServer::act(LinkId link, int seq, const PlayerAction& action)
{
    // handle() has already checked that the link is seated, and a seat is made only for a game
    // that was found.
    const Seat seat = seats.at(link);
    ServedGame& game = *findGame(seat.game);
    if (!game.started())
        return {errorTo(link, ProtocolCode::NotStarted, QStringLiteral("the other seat is not taken yet"))};
    // After 3 accepted turns, a play must carry seq 3; it is stored and announced as turn 4.
    if (seq != game.accepted())
        return {errorTo(link, ProtocolCode::StaleTurn,
                        QStringLiteral("the game has accepted %1 turns, not %2").arg(game.accepted()).arg(seq))};
    ServedGame::Trial trial = game.tryAction(seat.seat, action);
    if (const auto* refusal = std::get_if<TurnRefusal>(&trial.outcome))
        return {{link, Refused{seq, *refusal, refusalReason(*refusal)}}};
    const TurnResult result = std::get<TurnResult>(trial.outcome);
    const StoredAction stored{seq + 1, seat.seat, storedBytes(seq, action)};
    // Written before anyone is told: a server killed now replays it at its next start.
    if (const auto failure = store.appendAction(seat.game, stored))
        return {errorTo(link, ProtocolCode::ServerFault, failure->reason)};
    game.keep(std::move(trial), stored);
    if (result.gameOver) store.setOver(seat.game);
    Deliveries out;
    // Every link of the game, the actor's included, gets the turn.
    for (const auto& [other, otherSeat] : linksOf(seat.game)) out.push_back({other, TurnMessage{seq + 1, result}});
    tellTables(game, out);
    return out;
}

GameServer::Deliveries GameServer::adjourn(LinkId link)
{
    const Seat seat = seats.at(link);
    // Only seat 1 may adjourn.
    if (seat.seat != 1) return {errorTo(link, ProtocolCode::NotHost, QStringLiteral("only the host adjourns"))};
    if (const auto failure = store.setAdjourned(seat.game, true))
        return {errorTo(link, ProtocolCode::ServerFault, failure->reason)};
    findGame(seat.game)->record().adjourned = true;
    Deliveries out;
    // Every link of the game, the host's own included, gets the adjournment with a close and is
    // unseated, so their later linkClosed() calls tell nobody.
    for (const auto& [other, otherSeat] : linksOf(seat.game)) {
        out.push_back({other, Adjourned{}, true});
        seats.erase(other);
    }
    return out;
}

GameServer::Deliveries GameServer::bye(LinkId link)
{
    // The peer is told first; then the leaver gets a close-only delivery.
    Deliveries out = linkClosed(link);
    out.push_back({link, std::nullopt, true});
    return out;
}

std::vector<Delivery> GameServer::linkClosed(LinkId link)
{
    const auto found = seats.find(link);
    // An unknown link (one never seated, or already unseated by seatLink or adjourn) yields
    // nothing.
    if (found == seats.end()) return {};
    const Seat seat = found->second;
    seats.erase(found);
    Deliveries out;
    // Read after the erase, so the flag says whether another link still holds the seat, which
    // seatLink's one-link rule normally rules out.
    tellPeer(seat.game, seat.seat, connectedSeats(seat.game)[static_cast<std::size_t>(seat.seat - 1)], out);
    return out;
}

void GameServer::tellTables(const ServedGame& game, Deliveries& out) const
{
    const std::array<bool, 2> connected = connectedSeats(game.record().id);
    // Each link gets the table as its own seat sees it, with both seats' presence.
    for (const auto& [link, seat] : linksOf(game.record().id)) out.push_back({link, game.tableFor(seat, connected)});
}

void GameServer::tellPeer(const QString& game, int seat, bool connected, Deliveries& out) const
{
    // Every link of the game except those of the seat that changed.
    for (const auto& [link, other] : linksOf(game))
        if (other != seat) out.push_back({link, Peer{seat, connected}});
}

std::array<bool, 2> GameServer::connectedSeats(const QString& game) const
{
    std::array<bool, 2> connected{};
    // Seat 1 maps to index 0, seat 2 to index 1; a seat with no link stays false.
    for (const auto& [link, seat] : linksOf(game)) connected[static_cast<std::size_t>(seat - 1)] = true;
    return connected;
}

std::vector<std::pair<LinkId, int>> GameServer::linksOf(const QString& game) const
{
    // A linear scan over every seated link; std::map keeps the result in LinkId order.
    std::vector<std::pair<LinkId, int>> links;
    for (const auto& [link, seat] : seats)
        if (seat.game == game) links.emplace_back(link, seat.seat);
    return links;
}

ServedGame* GameServer::findGame(const QString& id)
{
    const auto found = games.find(id);
    // Null for an unknown id; the public game() below answers the same way.
    return found == games.end() ? nullptr : found->second.get();
}

const ServedGame* GameServer::game(const QString& id) const
{
    const auto found = games.find(id);
    return found == games.end() ? nullptr : found->second.get();
}

}  // namespace vorbix
