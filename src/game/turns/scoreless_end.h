#pragma once

#include "session/game_end.h"

namespace vorbix {

struct Program;

// Ends a game against the computer after six scoreless turns: each player's
// letters are taken off his own score, then the result is told as at any
// Classic end. Tells whether it ended the game.
bool endIfScoreless(Program& program);

}  // namespace vorbix
