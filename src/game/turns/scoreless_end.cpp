/*
 * Ends a Classic game against the computer once scorelessTurns reaches ScorelessTurnsToEnd: scores
 * are settled, both racks' letters shown, then endGame runs.
 */
#include "game/turns/scoreless_end.h"

#include <QCoreApplication>

#include "game/program/program.h"
#include "game/turns/end_game.h"

namespace vorbix {

namespace {

QString endOfGame() { return QCoreApplication::translate("ScorelessEnd", "End of the game."); }

}  // namespace

bool endIfScoreless(Program& program)
{
    GameState& game = *program.game;
    if (game.gameOver || game.mode != GameMode::Classic || !againstComputer(game) ||
        game.scorelessTurns < ScorelessTurnsToEnd)
        return false;
    settleScorelessEnd(game);
    // Refreshed after settling, so both racks show their final letters.
    for (int rack = 1; rack <= 2; ++rack) program.display.rackLetters[rack] = rackText(game, rack);
    program.display.infoLine = endOfGame();
    program.display.setEnabled(GameCommand::SkipTurn, false);
    endGame(program);
    return true;
}

}  // namespace vorbix
