/*
 * Draws random tiles from the bag into a rack and reports when the bag is low.
 */
#include "session/tile_draws.h"

#include "model/game_state.h"

namespace vorbix {

bool fillRack(GameState& game, int rack, const TileDraw& draw)
{
    bool low = false;
    while (rackCount(game, rack) < RackSize) {
        // Maps the draw to 1..TileCount; a tile already out of the bag is a wasted draw, and the
        // loop tries again.
        const int tile = static_cast<int>(TileCount * draw() + 1);
        if (isTile(tile) && inBag(game, tile)) moveToSlot(game, tile, rack, firstFreeSlot(game, rack));
        const int left = bagCount(game);
        if (left <= LowBag) low = true;
        if (left == 0) break;
    }
    return low;
}

bool bagTooLowToTrade(const GameState& game) { return bagCount(game) <= LowBag; }

}  // namespace vorbix
