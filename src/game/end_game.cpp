/*
 * Marks the game over and turns off the remaining-letters command.
 */
#include "game/end_game.h"

#include "game/program.h"

namespace vorbix {

void endGame(Program& program)
{
    program.game->gameOver = true;
    program.display.setEnabled(GameCommand::RemainingLetters, false);
}

}  // namespace vorbix
