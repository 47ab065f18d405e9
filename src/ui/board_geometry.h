#pragma once

#include <QRect>

namespace vorbix {

struct GameState;

// Where squares, rack slots and tiles stand in the main window, in twips.
namespace board_geometry {

constexpr int SquareTwips = 525;
constexpr int SquareStep = 510;
// The board frame stands 120 twips above the window's client area.
constexpr int FrameTop = -120;

QRect squareTwips(int square);
QRect slotTwips(int rack, int slot);
// The square or slot the tile lies on; empty for a tile in the bag.
QRect tileTwips(const GameState& game, int tile);
// The tile's small value label, near its bottom right corner.
QRect valueLabelTwips(const QRect& tile);

}  // namespace board_geometry
}  // namespace vorbix
