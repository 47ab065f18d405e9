#pragma once

namespace vorbix {

struct GameState;
struct Program;

// Turns in a row without points that end a game against the computer, where
// two racks that can no longer lay a tile would otherwise pass forever.
constexpr int ScorelessTurnsToEnd = 6;
// The end reason of such a game, beside the reasons of a rack played out.
constexpr int ScorelessEndReason = 23;

// Counts a turn of a Classic game that earned `points`: a pass or a trade earns 0.
void countTurnPoints(GameState& game, int points);

// Ends a game against the computer after six scoreless turns: each player's
// letters are taken off his own score, then the result is told as at any
// Classic end. Tells whether it ended the game.
bool endIfScoreless(Program& program);

}  // namespace vorbix
