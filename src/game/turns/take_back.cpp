/*
 * Keeps whole-game snapshots of a Training game so that "Take back" can return to the start of the
 * last turn played. rememberTurnStart stores the turn in progress as current while no tile is
 * laid. keepTurnForTakeBack moves it onto the played stack when the turn is committed. takeBack
 * pops the top snapshot, lays it over the live game with the clocks carried across, and makes it
 * current again. Each step compares the stored game serial with the program's, so snapshots from
 * another game are never used.
 */
#include "game/turns/take_back.h"

#include <QCoreApplication>

#include <algorithm>

#include "game/program/program.h"
#include "game/turns/game_clock.h"
#include "game/views/history_view.h"
#include "game/views/view_updates.h"

namespace vorbix {

namespace {

bool laidThisTurn(const GameState& game)
{
    // Index 0 of tiles is skipped; a tile counts as laid this turn when it is on the board but not
    // yet locked.
    return std::any_of(game.tiles.begin() + 1, game.tiles.end(),
                       [](const TileState& tile) { return tile.location.place == Place::OnBoard && !tile.locked; });
}

TurnStart turnStartOf(const Program& program) { return {*program.game, program.display.enabled}; }

// Time spent stays spent: the restored game keeps the clocks as they stand.
void keepClocks(const GameState& now, GameState& restored)
{
    restored.turnClockRunning = now.turnClockRunning;
    restored.clockActive = now.clockActive;
    restored.turnSeconds = now.turnSeconds;
    restored.turnMinutes = now.turnMinutes;
    restored.turnHours = now.turnHours;
    restored.turnTime = now.turnTime;
    restored.gameTime = now.gameTime;
    restored.reminderDue = now.reminderDue;
    restored.remindersTestedAt = now.remindersTestedAt;
    restored.remindersMatched = now.remindersMatched;
}

// The review knows the turns played; those from the restored turn on were taken back.
void dropReviewedTurns(Program& program, int fromTurn)
{
    std::erase_if(program.turnsToReview, [fromTurn](const TurnToReview& turn) { return turn.turn >= fromTurn; });
    std::erase_if(program.playedTurns, [fromTurn](const PlayedTurn& turn) { return turn.turn >= fromTurn; });
}

void showRestoredGame(Program& program, const TurnStart& start)
{
    GameDisplay& display = program.display;
    const GameState& game = *program.game;
    display.enabled = start.enabled;
    display.setEnabled(GameCommand::SaveGame, true);
    display.tileMark.fill(SquareKind::Plain);
    display.blankBackOnRack.fill(false);
    display.lastPlay.clear();
    display.laidOrder.clear();
    display.cursorShown = false;
    // Only rack 1's letters are rebuilt from the restored game.
    display.rackLetters[1] = rackText(game, 1);
    display.infoLine = QCoreApplication::translate("TakeBack", "Turn %1 is taken back.").arg(game.turnNumber);
    startTurnClockLater(program);
    if (program.historyView) program.historyView->historyChanged();
    refreshView(program);
}

}  // namespace

void rememberTurnStart(Program& program)
{
    TakeBacks& kept = program.takeBacks;
    // A stack left by another game is dropped first, even when no snapshot is taken below.
    if (kept.gameSerial != program.gameSerial) kept = {program.gameSerial, std::nullopt, {}};
    const GameState& game = *program.game;
    // A snapshot is taken only while no tile of the turn is on the board, so a restored turn
    // starts with full racks and an empty play.
    if (game.mode != GameMode::Training || gameEnded(game) || laidThisTurn(game)) return;
    kept.current = turnStartOf(program);
}

void startTakeBacksHere(Program& program)
{
    program.takeBacks = {program.gameSerial, std::nullopt, {}};
    rememberTurnStart(program);
}

void keepTurnForTakeBack(Program& program)
{
    TakeBacks& kept = program.takeBacks;
    // When no snapshot was taken for this turn, nothing is pushed and the stack stays as it was.
    if (kept.gameSerial != program.gameSerial || !kept.current || program.game->mode != GameMode::Training) return;
    kept.played.push_back(std::move(*kept.current));
    kept.current.reset();
}

bool canTakeBack(const Program& program)
{
    return program.game && program.game->mode == GameMode::Training && !gameEnded(*program.game) &&
           program.takeBacks.gameSerial == program.gameSerial && !program.takeBacks.played.empty();
}

void takeBack(Program& program)
{
    if (!canTakeBack(program)) return;
    TakeBacks& kept = program.takeBacks;
    TurnStart start = std::move(kept.played.back());
    kept.played.pop_back();
    GameState& game = *program.game;
    // The clocks are copied into the snapshot before it replaces the live game, which would
    // otherwise lose them.
    keepClocks(game, start.game);
    start.game.unsavedChanges = true;
    game = start.game;
    // The restored turn becomes current again, so committing it once more puts it back on the
    // stack.
    kept.current = start;
    // With a restored turn number of 5, review and played entries for turn 5 and later are erased.
    dropReviewedTurns(program, game.turnNumber);
    showRestoredGame(program, start);
}

}  // namespace vorbix
