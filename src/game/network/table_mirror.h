#pragma once

#include "model/game_state.h"
#include "network/protocol_message.h"
#include "session/player_action.h"

namespace vorbix {

// The game of a seat over the network as the main window holds it: the board,
// the seat's own rack on its own slots, the scores, the history and the player
// to move, all as the host's table says. The other rack stays empty: its
// letters never reach this seat while the game runs. The tiles are the bag's
// first of each letter; the host knows which are which.
GameState mirrorOfTable(const Table& table, int seat);

// The tiles laid on the board this turn, as a play sends them.
PlayAction laidTilesAction(const GameState& game);

}  // namespace vorbix
