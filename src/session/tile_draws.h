#pragma once

#include <functional>

namespace vorbix {

struct GameState;

// A bag of this many tiles or fewer takes no trade.
constexpr int LowBag = 6;

// A number in [0, 1) for each draw from the bag.
using TileDraw = std::function<double()>;

// Draws into the rack until it is full or the bag is empty; tells whether the bag ran low, when a trade is no longer
// allowed.
bool fillRack(GameState& game, int rack, const TileDraw& draw);

// The bag holds too few tiles for a trade.
bool bagTooLowToTrade(const GameState& game);

}  // namespace vorbix
