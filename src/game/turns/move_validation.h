#pragma once

namespace vorbix {

struct Program;

// "Count the points": checks the tiles laid this turn, scores the words they
// form, warns about words missing from the list, asks the player to confirm
// and commits the turn. A refused placement stays on the board, unlocked.
void countPoints(Program& program);

}  // namespace vorbix
