#pragma once

#include <QString>

#include <vector>

#include "model/premiums.h"

namespace vorbix {

struct GameState;

// The words a screen reader says of the board and its plays, in the interface's language.

// "double word"; empty for a plain square.
QString premiumName(SquareKind kind);
// "1 point", "10 points".
QString pointsName(int points);
// "Anne played QUIXOTE at H4 across, 110 points.": the main word along the line of the
// squares laid, through the board's tiles; a single tile reads across when it joins a tile there.
QString playTold(const GameState& game, const std::vector<int>& laidSquares, const QString& name, int points);

}  // namespace vorbix
