#pragma once

#include <variant>

#include "session/turn_outcome.h"
#include "session/word_scoring.h"

namespace vorbix {

struct GameState;

// No committed tile is on the board yet: the play is the game's first word.
bool isFirstWord(const GameState& game);

// The checks of a count that come before its words are read: the first word covers the centre, the tiles laid this turn
// (marked MarkNew) lie in one line without a gap, and they form a word. Returns the words scored, without the
// seven-tile bonus; a refusal leaves the count's marks for undoCountMarks.
std::variant<TurnRefusal, WordScore> scoreLaidTiles(GameState& game, bool firstWord);

// A play after the first word joins a committed tile.
bool joinsCommittedTile(const GameState& game);

// Leaves the marks of a count as they are between counts: MarkPlayed on every square that holds a locked tile, MarkNone
// on every other.
void undoCountMarks(GameState& game);

}  // namespace vorbix
