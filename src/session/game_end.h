#pragma once

namespace vorbix {

struct GameState;

// Turns in a row without points that end a game against the computer or over the network, where two racks that can no
// longer lay a tile would otherwise pass forever.
constexpr int ScorelessTurnsToEnd = 6;
// The end reasons of a Classic game: rack 1 or rack 2 played out, or six scoreless turns.
constexpr int FirstRackOutReason = 21;
constexpr int SecondRackOutReason = 22;
constexpr int ScorelessEndReason = 23;

// The player of `emptyRack` played out: he takes the value of the letters left on the other rack, which the other
// loses; the letters are kept in endRackLetters and endRackValue, and locked where they stand.
void settleRackPlayedOut(GameState& game, int emptyRack);

// Six scoreless turns: each player's letters are taken off his own score, locked where they stand.
void settleScorelessEnd(GameState& game);

}  // namespace vorbix
