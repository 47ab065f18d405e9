#pragma once

namespace vorbix {

struct Program;

// The game has ended for the reason in the game state's end reason: tells the
// players the result, offers to enter the score in the high scores of the
// mode, and marks the game over, whatever happens on the way.
void endGame(Program& program);

}  // namespace vorbix
