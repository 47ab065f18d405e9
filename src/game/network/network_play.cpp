/*
 * Runs a two-seat game over the network. This program either hosts a server whose own seat joins
 * it as a client, or joins another host from an invitation text. A GameLink hands each
 * ServerMessage to hear, which stores the seat, turns each Table into a mirrored GameState for
 * display, and logs lines in told and on the info line. Plays, passes and trades go out carrying
 * the table's seq, and answered records whether a reply is still awaited. Everything hangs on
 * program.network, which is reset when a start fails or the player leaves.
 */
#include "game/network/network_play.h"

#include <QDateTime>
#include <QNetworkInterface>

#include "game/network/hosted_service.h"
#include "game/network/network_texts.h"
#include "game/network/table_mirror.h"
#include "game/program/program.h"
#include "game/views/view_updates.h"
#include "network/game_link.h"
#include "network/invitation.h"
#include "session/tile_draws.h"
#include "storage/own_settings.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

QString ownSettingsPath(const Program& program) { return dataFilePath(program.directory, OwnSettingsFileName); }

// The address a friend reaches: the one listened on, or this computer's first
// outside address when it listens on all of them.
QString reachableHost(const QHostAddress& address)
{
    if (address != QHostAddress::Any && address != QHostAddress::AnyIPv4 && address != QHostAddress::AnyIPv6)
        return address.toString();
    for (const QHostAddress& candidate : QNetworkInterface::allAddresses())
        if (!candidate.isLoopback() && candidate.protocol() == QHostAddress::IPv4Protocol) return candidate.toString();
    return QStringLiteral("127.0.0.1");
}

// Lines put in told stay there until takeToldLines drains them.
void tell(Program& program, const QString& line)
{
    program.network->told << line;
    program.display.infoLine = line;
}

void showTable(Program& program, const Table& table)
{
    NetworkPlay& network = *program.network;
    network.table = table;
    // program.game is replaced on every table by the mirror seen from this seat.
    program.game = mirrorOfTable(table, network.seat);
    // Racks are numbered 1 and 2 in the display arrays, while table.endRacks counts from 0, hence
    // index - 1.
    for (int rack = 1; rack <= 2; ++rack) {
        const auto index = static_cast<std::size_t>(rack);
        program.display.rackShown[index] = rack == network.seat;
        // The other rack's letters are known once the game is over.
        program.display.rackLetters[index] = table.over ? table.endRacks[index - 1] : rackText(*program.game, rack);
    }
    // Nothing is laid on the host's new table yet; a pass and a trade wait for the seat's turn.
    program.display.setEnabled(GameCommand::CountPoints, false);
    program.display.setEnabled(GameCommand::ReturnTiles, false);
    // Skip and trade follow networkSeatToMove; a trade also needs more than LowBag tiles left in
    // the bag.
    program.display.setEnabled(GameCommand::SkipTurn, networkSeatToMove(program));
    program.display.setEnabled(GameCommand::TradeLetters, networkSeatToMove(program) && table.bag > LowBag);
    if (table.over) tell(program, resultText(table));
    refreshView(program);
}

// A Welcome stores the seat's token under the game id in the own settings file. joinNetworkGame
// reads it back with networkSeatToken when the same game is joined again. TurnMessage, Refused and
// ErrorMessage each set answered, which ends the wait that sendAction started.
void hear(Program& program, const ServerMessage& message)
{
    NetworkPlay& network = *program.network;
    if (const auto* welcome = std::get_if<Welcome>(&message)) {
        network.seat = welcome->seat;
        network.game = welcome->game;
        rememberNetworkSeatToken(ownSettingsPath(program), welcome->game, welcome->token);
    } else if (const auto* table = std::get_if<Table>(&message)) {
        showTable(program, *table);
    } else if (const auto* turn = std::get_if<TurnMessage>(&message)) {
        if (network.table) tell(program, turnToldText(*turn, *network.table));
        network.answered = true;
    } else if (const auto* refused = std::get_if<Refused>(&message)) {
        tell(program, refusalText(refused->refusal));
        network.answered = true;
    } else if (const auto* error = std::get_if<ErrorMessage>(&message)) {
        tell(program, hostErrorText(*error));
        network.answered = true;
    } else if (const auto* peer = std::get_if<Peer>(&message)) {
        // names counts from 0 while seats count from 1. A peer change is told only after a table
        // has arrived.
        if (network.table)
            tell(program, peerText(network.table->names[static_cast<std::size_t>(peer->seat - 1)], peer->connected));
    } else if (std::holds_alternative<Adjourned>(message)) {
        tell(program, adjournedText());
    }
}

// The callbacks hold program by reference. A Refused or Closed link marks the game finished and
// answered, and every state except Connecting is told to the player.
void startLink(Program& program, const Invitation& invitation, const QString& name, const QString& token)
{
    NetworkPlay& network = *program.network;
    network.link = std::make_unique<GameLink>(invitation, name, token);
    network.link->onMessage = [&program](const ServerMessage& message) { hear(program, message); };
    network.link->onState = [&program](LinkState state, const QString& reason) {
        if (state == LinkState::Refused || state == LinkState::Closed) {
            program.network->finished = true;
            program.network->answered = true;
        }
        if (state != LinkState::Connecting) tell(program, linkStateText(state, reason));
    };
    network.link->start();
}

// The server receives the loaded word list only for the choice that matches the settings and only
// while the list is loaded; for any other choice it receives nullptr.
const WordList* hostedList(const Program& program, int choice)
{
    return choice == program.settings.wordListChoice && !program.wordListMissing ? &program.wordList : nullptr;
}

// Certificate, store, game server and sockets are set up in that order, and each failure returns
// its reason. The result of listen is returned as it is; a value means failure, as hostNetworkGame
// treats it.
std::optional<QString> startService(Program& program, HostedService& service, const QHostAddress& address, quint16 port)
{
    auto certificate = loadOrMakeHostCertificate(program.directory);
    if (const auto* failure = std::get_if<CertificateFailure>(&certificate)) return failure->reason;
    service.certificate = std::get<HostCertificate>(certificate);
    auto store =
        HostedGamesFile::open(dataFilePath(program.directory, HostedGamesFileName), QDateTime::currentDateTime());
    if (const auto* failure = std::get_if<HostedGamesFailure>(&store)) return failure->reason;
    service.store = std::move(std::get<std::unique_ptr<HostedGamesFile>>(store));
    service.games =
        std::make_unique<GameServer>(*service.store, [&program](int choice) { return hostedList(program, choice); });
    service.games->restore();
    // The desktop's draws: a run with a fixed seed deals the same racks.
    service.games->setSeeds([&program] { return static_cast<quint64>(program.platform.random() * 0x1.0p53); });
    service.sockets = std::make_unique<HostServer>(*service.games, service.certificate);
    return service.sockets->listen(address, port);
}

}  // namespace

NetworkPlay::NetworkPlay() = default;
NetworkPlay::~NetworkPlay() = default;

std::optional<QString> hostNetworkGame(Program& program, const QString& name, const QHostAddress& address, quint16 port)
{
    program.network = std::make_unique<NetworkPlay>();
    auto service = std::make_unique<HostedService>();
    // The service is held locally until the game exists, so a failure at any step drops both the
    // service and program.network.
    if (const std::optional<QString> failure = startService(program, *service, address, port)) {
        program.network.reset();
        return failure;
    }
    const auto created =
        service->games->createGame(name, program.settings.wordListChoice, program.settings.sevenTileBonus);
    if (const auto* failure = std::get_if<QString>(&created)) {
        program.network.reset();
        return *failure;
    }
    const CreatedGame& game = std::get<CreatedGame>(created);
    // The friend's invitation uses the reachable host and the port the sockets report.
    const Invitation invitation{reachableHost(address), service->sockets->port(), game.id, game.secret,
                                service->certificate.fingerprint};
    program.network->invitation = invitationText(invitation);
    program.network->hosted = std::move(service);
    // The host's own seat is a client of its server, on the address it listens on.
    Invitation own = invitation;
    own.host = address == QHostAddress::Any ? QStringLiteral("127.0.0.1") : address.toString();
    startLink(program, own, name, QString::fromLatin1(game.hostToken.toHex()));
    return std::nullopt;
}

// The text is read before program.network is replaced, so an invitation that cannot be read leaves
// the current network state untouched.
std::optional<QString> joinNetworkGame(Program& program, const QString& text, const QString& name)
{
    const auto invitation = readInvitation(text);
    if (const auto* failure = std::get_if<InvitationFailure>(&invitation)) return failure->reason;
    const Invitation& read = std::get<Invitation>(invitation);
    program.network = std::make_unique<NetworkPlay>();
    startLink(program, read, name, networkSeatToken(ownSettingsPath(program), read.game));
    return std::nullopt;
}

bool inNetworkGame(const Program& program) { return program.network != nullptr; }

// True only with a table, a game not over, a name in the second seat, and this seat to move.
bool networkSeatToMove(const Program& program)
{
    const NetworkPlay* network = program.network.get();
    return network && network->table && !network->table->over && !network->table->names[1].isEmpty() &&
           network->table->toMove == network->seat;
}

namespace {

void sendAction(Program& program, const ClientMessage& message)
{
    NetworkPlay& network = *program.network;
    // answered is true at once when there is no link or the send fails; false means a reply is
    // awaited through hear.
    network.answered = !network.link || !network.link->send(message);
    if (network.answered) tell(program, notSentText());
}

// 0 before the first table arrives.
int acceptedTurns(const Program& program) { return program.network->table ? program.network->table->seq : 0; }

}  // namespace

void sendNetworkPlay(Program& program)
{
    sendAction(program, PlayMessage{acceptedTurns(program), laidTilesAction(*program.game)});
}

void sendNetworkPass(Program& program) { sendAction(program, PassMessage{acceptedTurns(program)}); }

void sendNetworkTrade(Program& program, const QString& letters)
{
    sendAction(program, TradeMessage{acceptedTurns(program), TradeAction{letters}});
}

QStringList takeToldLines(Program& program)
{
    if (!program.network) return {};
    // Returns the lines and leaves told empty, so each line is handed out once.
    return std::exchange(program.network->told, {});
}

void leaveNetworkGame(Program& program)
{
    // The link is told to leave before all network state is dropped.
    if (program.network && program.network->link) program.network->link->leave();
    program.network.reset();
}

}  // namespace vorbix
