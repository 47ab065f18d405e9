#pragma once

#include <QString>

#include <vector>

namespace vorbix {

struct GameState;
struct Player;

// The tiles of the turn become committed ones; returns their squares, in square order.
std::vector<int> lockLaidTiles(GameState& game);

// Counts a turn of a Classic game that earned `points`: a pass or a trade earns 0.
void countTurnPoints(GameState& game, int points);

// A Classic play: the mover's points, the game's total and the averages.
void creditClassicPlay(GameState& game, int points);

// The history's line of a play by `player`, as his average stands after it.
QString moveLine(const GameState& game, const Player& player, const QString& word, int points);

// Classic: the other player moves next; the turn number rises when that is the leader. Returns the name of the player
// to move.
const QString& handOverTurn(GameState& game);

}  // namespace vorbix
