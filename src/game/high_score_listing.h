#pragma once

#include "model/game_mode.h"
#include "storage/high_scores.h"

namespace vorbix {

struct Program;

// The mode's table as the scores window lists it (see readHighScores).
// Failures go to the error window with the mode's code, and the load goes on
// with what it has.
HighScoreListing loadHighScores(Program& program, GameMode mode);

// After the player confirms, removes the mode's table; true when it is gone.
// A table that stays in place is reported with the code of the mode's load.
bool deleteHighScores(Program& program, GameMode mode);

// Tells the player that the mode's table holds no score.
void tellNoHighScores(Program& program, GameMode mode);

}  // namespace vorbix
