/*
 * Maps board squares and rack slots to twip rectangles in the main window. tileTwips chooses
 * between the two by where the tile lies, and valueLabelTwips offsets from any tile rectangle.
 */
#include "ui/board_geometry.h"

#include "model/game_state.h"

namespace vorbix::board_geometry {

QRect squareTwips(int square)
{
    // With FrameTop at -120, a square's top is 300 plus 510 twips per row, and its left is 240
    // plus 510 per column.
    return {240 + SquareStep * columnOf(square), FrameTop + 420 + SquareStep * rowOf(square), SquareTwips, SquareTwips};
}

QRect slotTwips(int rack, int slot)
{
    // Rack 1's slots start 30 twips left of rack 2's.
    const int left = rack == 1 ? 7980 : 8010;
    return {left + SquareStep * (slot - 1), 1800, SquareTwips, SquareTwips};
}

QRect tileTwips(const GameState& game, int tile)
{
    const TileLocation& where = game.tiles[tile].location;
    switch (where.place) {
    case Place::OnBoard: return squareTwips(where.square);
    case Place::OnRack: return slotTwips(where.rack, where.slot);
    case Place::InBag: break;
    }
    return {};
}

QRect valueLabelTwips(const QRect& tile) { return {tile.left() + 330, tile.top() + 300, 195, 165}; }

}  // namespace vorbix::board_geometry
