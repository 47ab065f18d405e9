/*
 * Holds one hosted game on the server and advances it through short-lived GameSession objects.
 * start deals from a SeededDraws seeded by the record, so replaying the stored actions in order
 * through replay reproduces the same bag and racks. A new action goes through tryAction, which
 * plays on copies of the state and the draws, and then keep, which adopts those copies and appends
 * the stored action. tableFor turns the current state into what one seat may see, and storedBytes
 * and storedPlayerAction convert between an action and the client-message bytes the record keeps.
 */
#include "network/served_game.h"

#include "network/protocol_reader.h"
#include "network/protocol_writer.h"
#include "session/game_session.h"

namespace vorbix {

namespace {

// A hosted game is Classic for two with every end rule, scoreless turns included.
SessionRules rulesOf(const HostedGame& record) { return SessionRules{record.sevenTileBonus, true}; }

// Squares run from 1 to SquareCount; only locked tiles are listed, so tiles on the board but not
// locked are left out.
std::vector<LaidTile> boardOf(const GameState& game)
{
    std::vector<LaidTile> board;
    for (int square = 1; square <= SquareCount; ++square)
        if (const int tile = tileOnSquare(game, square); tile != NoTile && game.tiles[tile].locked)
            board.push_back({square, letterOf(game, tile), isBlank(tile)});
    return board;
}

}  // namespace

// The top 53 bits of the 64-bit output times 2^-53 give a double in [0, 1); the largest output
// gives (2^53 - 1) * 2^-53 = 1 - 2^-53, never 1.
double SeededDraws::operator()() { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }

ServedGame::ServedGame(HostedGame record, const WordList& words)
    : record_(std::move(record)), words_(words), draws_(record_.seed)
{
}

void ServedGame::start()
{
    const int first = record_.firstSeat;
    state_ = newGameState(GameMode::Classic, record_.names[0], record_.names[1], first);
    // Seats are numbered from 1 and names from 0, so seat 2 reads names[1].
    state_->leaderName = record_.names[static_cast<std::size_t>(first - 1)];
    // std::ref makes the session draw from draws_ itself, so the dealing advances the member's
    // engine.
    GameSession session(*state_, words_, rulesOf(record_), std::ref(draws_));
    session.dealFirstRacks();
}

ServedGame::Trial ServedGame::tryAction(int seat, const PlayerAction& action) const
{
    // Before start there is no state, and every action is refused as not the player's turn.
    if (!state_) return {TurnRefusal::NotYourTurn, std::nullopt, std::nullopt};
    // The trial copies the state and the draws; the refusal put in it is only a placeholder for
    // what act returns.
    Trial trial{TurnRefusal::NotYourTurn, *state_, draws_};
    GameSession session(*trial.state, words_, rulesOf(record_), std::ref(*trial.draws));
    trial.outcome = session.act(seat, action);
    return trial;
}

void ServedGame::keep(Trial trial, StoredAction stored)
{
    state_ = std::move(trial.state);
    // The draws are adopted together with the state; otherwise the next action would draw the same
    // tiles again.
    draws_ = *trial.draws;
    record_.actions.push_back(std::move(stored));
    record_.over = state_->gameOver;
}

bool ServedGame::replay(const StoredAction& stored)
{
    const std::optional<PlayerAction> action = storedPlayerAction(stored.action);
    // Only the next action in order replays: with 3 accepted, only seq 4 is taken.
    if (!action || stored.seq != accepted() + 1) return false;
    Trial trial = tryAction(stored.seat, *action);
    // A refusal of any kind means the stored action no longer plays in this game.
    if (!std::holds_alternative<TurnResult>(trial.outcome)) return false;
    keep(std::move(trial), stored);
    return true;
}

Table ServedGame::tableFor(int seat, std::array<bool, 2> connected) const
{
    Table table;
    table.seq = accepted();
    table.names = record_.names;
    table.connected = connected;
    table.wordList = record_.wordList;
    table.bonus = record_.sevenTileBonus;
    table.toMove = record_.firstSeat;
    if (!state_) return table;
    const GameState& game = *state_;
    table.scores = {game.player1.score, game.player2.score};
    table.toMove = game.currentPlayer;
    table.turn = game.turnNumber;
    table.board = boardOf(game);
    // Seat 0, or any number other than 1 or 2, gets no rack letters.
    if (seat == 1 || seat == 2) table.rack = slotOrderLetters(game, seat);
    table.rackCounts = {rackCount(game, 1), rackCount(game, 2)};
    table.bag = bagCount(game);
    table.history = game.history;
    table.over = game.gameOver;
    table.endReason = game.endReason;
    // Both racks are shown to everyone only once the game is over.
    if (game.gameOver) table.endRacks = {slotOrderLetters(game, 1), slotOrderLetters(game, 2)};
    return table;
}

// Any message other than a play, trade or pass, or bytes that do not read, give nothing.
std::optional<PlayerAction> storedPlayerAction(const QByteArray& bytes)
{
    const auto message = readClientMessage(bytes);
    if (const auto* client = std::get_if<ClientMessage>(&message)) {
        if (const auto* play = std::get_if<PlayMessage>(client)) return play->action;
        if (const auto* trade = std::get_if<TradeMessage>(client)) return trade->action;
        if (std::holds_alternative<PassMessage>(*client)) return PassAction{};
    }
    return std::nullopt;
}

QByteArray storedBytes(int seq, const PlayerAction& action)
{
    return std::visit(
        [seq](const auto& chosen) {
            using Chosen = std::decay_t<decltype(chosen)>;
            if constexpr (std::is_same_v<Chosen, PlayAction>)
                return writeMessage(ClientMessage{PlayMessage{seq, chosen}});
            else if constexpr (std::is_same_v<Chosen, TradeAction>)
                return writeMessage(ClientMessage{TradeMessage{seq, chosen}});
            else
                return writeMessage(ClientMessage{PassMessage{seq}});
        },
        action);
}

}  // namespace vorbix
