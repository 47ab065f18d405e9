#pragma once

namespace vorbix {

struct Program;

// The game has ended for the reason in the game state's end reason.
void endGame(Program& program);

}  // namespace vorbix
