/*
 * Counts scoreless turns in a row and ends a Classic game against the computer once there are
 * enough. countTurnPoints keeps the count, resetting it on any scoring turn, and endIfScoreless
 * reads it.
 */
#include "game/scoreless_end.h"

#include <QCoreApplication>

#include "game/end_game.h"
#include "game/program.h"
#include "model/average.h"

namespace vorbix {

namespace {

QString endOfGame() { return QCoreApplication::translate("ScorelessEnd", "End of the game."); }

// The value of the letters left on the rack, its tiles locked where they stand.
int settleRack(GameState& game, int rack)
{
    int value = 0;
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = tileInSlot(game, rack, slot);
        if (tile == NoTile) continue;
        value += TileTable[tile].value;
        game.tiles[tile].locked = true;
    }
    return value;
}

}  // namespace

// A pass, a trade and a 0-point turn make the count 1, 2, 3; a turn of 12 points sets it back to
// 0.
void countTurnPoints(GameState& game, int points) { game.scorelessTurns = points == 0 ? game.scorelessTurns + 1 : 0; }

bool endIfScoreless(Program& program)
{
    GameState& game = *program.game;
    if (game.gameOver || game.mode != GameMode::Classic || !againstComputer(game) ||
        game.scorelessTurns < ScorelessTurnsToEnd)
        return false;
    // Each rack's tile values come off its own player's score, and its tiles are locked.
    for (int rack = 1; rack <= 2; ++rack) playerOf(game, rack).score -= settleRack(game, rack);
    game.endRackLetters.clear();
    game.endRackValue = 0;
    game.unsavedChanges = false;
    game.gameTotal = game.player1.score + game.player2.score;
    // The average is per turn per player: a total of 300 after 10 turns gives 300 / 10 / 2 = 15.
    game.gameAverage = formatAverage(static_cast<double>(game.gameTotal) / game.turnNumber / 2);
    for (int rack = 1; rack <= 2; ++rack) program.display.rackLetters[rack] = rackText(game, rack);
    program.display.infoLine = endOfGame();
    program.display.setEnabled(GameCommand::SkipTurn, false);
    game.endReason = ScorelessEndReason;
    endGame(program);
    return true;
}

}  // namespace vorbix
