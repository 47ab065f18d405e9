#pragma once

namespace vorbix {

struct GameState;
struct Program;

// "Count the points": checks the tiles laid this turn, scores the words they
// form, warns about words missing from the list, asks the player to confirm
// and commits the turn. A refused placement stays on the board, unlocked.
void countPoints(Program& program);

// Leaves the marks of a count as they are between counts: MarkPlayed on every
// square that holds a locked tile, MarkNone on every other.
void undoCountMarks(GameState& game);

}  // namespace vorbix
