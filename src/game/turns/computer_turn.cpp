#include "game/turns/computer_turn.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

#include "game/program/error_trap.h"
#include "game/program/program.h"
#include "game/turns/fill_racks.h"
#include "game/turns/move_validation.h"
#include "game/turns/pass_and_exchange.h"
#include "game/turns/placement.h"
#include "game/views/game_view.h"
#include "game/views/shown_names.h"
#include "game/views/view_updates.h"
#include "game/words/leave_values.h"
#include "game/words/word_graphs.h"

namespace vorbix {

namespace {

// The player sees each tile laid, then the whole play for a moment before it is counted.
constexpr int TileInterval = 150;
constexpr int PauseBeforeCount = 1000;
// How long the computer waits for its word graph, or while the person reads a box, before it looks again.
constexpr int WaitInterval = 100;
// How often the window looks whether the computer's thinking is done.
constexpr int ThinkingInterval = 10;
constexpr int TradeWhenBagHolds = 7;
const QString CountLocation = QStringLiteral("108");
const QString PassLocation = QStringLiteral("104");
const QString ExchangeLocation = QStringLiteral("105");

using Step = void (*)(Program&);

void tell(Program& program, const ComputerStep& step)
{
    if (program.view) program.view->computerStep(step);
}

void runStep(Program& program, Step step);

void schedule(Program& program, int intervalMs, Step step)
{
    program.computerTurn.timer = runLaterInGame(program, intervalMs, [&program, step] { runStep(program, step); });
}

// The computer does not act behind a box the person is reading.
void runStep(Program& program, Step step)
{
    if (program.platform.boxOpen()) {
        schedule(program, WaitInterval, step);
        return;
    }
    step(program);
}

void endTurn(Program& program)
{
    ComputerTurn& turn = program.computerTurn;
    turn.running = false;
    turn.timer = 0;
    turn.toLay.clear();
    turn.laid.clear();
}

void finishTurn(Program& program)
{
    endTurn(program);
    tell(program, {ComputerStep::Kind::Ends});
}

// The tiles laid and not committed go back to the slots they came from; false when there were none.
bool takeBackTiles(Program& program)
{
    GameState& game = *program.game;
    ComputerTurn& turn = program.computerTurn;
    bool takenBack = false;
    for (const auto& [tile, slot] : turn.laid) {
        const TileState& state = game.tiles[tile];
        if (state.location.place != Place::OnBoard || state.locked) continue;
        takeBackToSlot(program, tile, turn.rack, slot);
        takenBack = true;
    }
    turn.laid.clear();
    return takenBack;
}

// Its seven-tile play is told above the line that hands the turn on, and waits on no box.
void tellWorvane(Program& program)
{
    const GameState& game = *program.game;
    const QString& computer = playerOf(game, ComputerPlayer).name;
    program.display.infoLine = computer + QCoreApplication::translate("ComputerTurn", " made a worvane: ") +
                               program.computerTurn.worvane + QStringLiteral(".") + program.display.infoLine;
    refreshView(program);
}

void count(Program& program)
{
    ComputerTurn& turn = program.computerTurn;
    tell(program, {ComputerStep::Kind::Counts});
    turn.counting = true;
    turn.worvane.clear();
    countPoints(program);
    turn.counting = false;
    // A refused play, which its message has told, goes back to the rack and the turn passes: the game goes on.
    if (takeBackTiles(program))
        runTrapped(program, PassLocation, [&] { skipTurn(program); });
    else if (!turn.worvane.isEmpty())
        tellWorvane(program);
    finishTurn(program);
}

void layNextTile(Program& program)
{
    GameState& game = *program.game;
    ComputerTurn& turn = program.computerTurn;
    const PlannedTile next = turn.toLay[turn.laid.size()];
    const int tile = tileInSlot(game, turn.rack, next.slot);
    moveToSquare(game, tile, next.square);
    if (next.blankLetter != 0) game.tiles[tile].assignedLetter = next.blankLetter;
    program.display.tileMark[tile] = kindOf(next.square);
    turn.laid.emplace_back(tile, next.slot);
    tell(program, {ComputerStep::Kind::Lays, next.slot, next.square, next.blankLetter, {}});
    refreshView(program);
    if (turn.laid.size() < turn.toLay.size())
        schedule(program, TileInterval, layNextTile);
    else
        schedule(program, PauseBeforeCount, count);
}

void trade(Program& program, const QString& letters)
{
    tell(program, {ComputerStep::Kind::Trades, 0, 0, 0, letters});
    if (!runTrapped(program, ExchangeLocation, [&] { tradeTiles(program, program.computerTurn.rack, letters); }))
        requestFillRacks(program);
    finishTurn(program);
}

void skip(Program& program)
{
    tell(program, {ComputerStep::Kind::Skips});
    runTrapped(program, PassLocation, [&] { skipTurn(program); });
    finishTurn(program);
    // As after a person's pass: no refill follows to start the next turn.
    startComputerTurnIfDue(program);
}

void act(Program& program, const ComputerMove& move)
{
    ComputerTurn& turn = program.computerTurn;
    if (!move.tiles.empty()) {
        turn.toLay = move.tiles;
        layNextTile(program);
    } else if (move.trade) {
        trade(program, move.traded);
    } else {
        skip(program);
    }
}

// The thinking is done: Club and Beginner draw their play, and the computer acts.
void awaitThought(Program& program)
{
    ComputerTurn& turn = program.computerTurn;
    if (!turn.thinking.isFinished()) {
        schedule(program, ThinkingInterval, awaitThought);
        return;
    }
    const GameState& game = *program.game;
    const ComputerLevel level = *game.computer[game.currentPlayer];
    ComputerMove move;
    const bool planned = runTrapped(program, CountLocation, [&] {
        const ComputerThought thought = turn.thinking.result();
        const double draw = thought.candidates.empty() ? 0 : program.platform.random();
        move = moveOf(game, turn.rack, level, thought, draw);
    });
    turn.thinking = {};
    act(program, planned ? move : ComputerMove{});
}

void plan(Program& program)
{
    const auto graph = program.waitForWordGraph ? wordGraph(program) : readyWordGraph(program);
    if (!graph) {
        schedule(program, WaitInterval, plan);
        return;
    }
    const GameState& game = *program.game;
    ComputerTurn& turn = program.computerTurn;
    turn.rack = rackOfCurrentPlayer(game);
    tell(program, {ComputerStep::Kind::Begins, 0, 0, 0, slotOrderLetters(game, turn.rack)});
    const ComputerLevel level = *game.computer[game.currentPlayer];
    ComputerQuestion question{turn.rack, level, program.settings.sevenTileBonus,
                              program.display.isEnabled(GameCommand::TradeLetters) &&
                                  bagCount(game) >= TradeWhenBagHolds,
                              std::nullopt};
    if (level == ComputerLevel::Champion)
        if (const LeaveModel* leaves = leaveValues(program)) question.leaves = *leaves;
    // The thinking reads copies: the game may be closed or changed before it is done.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    turn.stopThinking = stop;
    turn.thinking = QtConcurrent::run([graph, snapshot = game, question, stop] {
        return thinkComputerMove(*graph, snapshot, question, *stop);
    });
    if (program.waitForWordGraph) turn.thinking.waitForFinished();
    awaitThought(program);
}

}  // namespace

void startComputerTurnIfDue(Program& program)
{
    ComputerTurn& turn = program.computerTurn;
    if (!program.game || turn.running || turn.holds > 0) return;
    const GameState& game = *program.game;
    if (game.gameOver || !computerToMove(game)) return;
    turn.running = true;
    schedule(program, TileInterval, plan);
}

void stopComputerTurn(Program& program)
{
    ComputerTurn& turn = program.computerTurn;
    if (!turn.running) return;
    program.platform.stopTimer(turn.timer);
    // The thinking left running ends at its next look at the flag; its result is dropped.
    if (turn.stopThinking) *turn.stopThinking = true;
    turn.thinking = {};
    if (program.game) takeBackTiles(program);
    endTurn(program);
    refreshView(program);
}

void holdComputerTurn(Program& program)
{
    stopComputerTurn(program);
    ++program.computerTurn.holds;
}

void releaseComputerTurn(Program& program)
{
    --program.computerTurn.holds;
    startComputerTurnIfDue(program);
}

ComputerTurnHold::ComputerTurnHold(Program& program) : program(program) { holdComputerTurn(program); }

ComputerTurnHold::~ComputerTurnHold() { releaseComputerTurn(program); }

bool commandEnabled(const Program& program, GameCommand command)
{
    if (!program.display.isEnabled(command)) return false;
    const bool turnCommand = command == GameCommand::CountPoints || command == GameCommand::ReturnTiles ||
                             command == GameCommand::SkipTurn || command == GameCommand::TradeLetters;
    return !(turnCommand && program.game && computerToMove(*program.game));
}

QString shownRackLetters(const Program& program, int rack)
{
    return program.game && rackHidden(*program.game, rack) ? QString() : program.display.rackLetters[rack];
}

QString computerTitle(const GameState& game)
{
    const std::optional<ComputerLevel>& level = game.computer[ComputerPlayer];
    if (!level) return {};
    return playerOf(game, ComputerPlayer).name + QStringLiteral(" (") + shownLevelName(*level) + QStringLiteral(")");
}

}  // namespace vorbix
