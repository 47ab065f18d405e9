#pragma once

#include <QString>

namespace vorbix {

struct GameState;

// Every letter of `letters` (capitals, "?" for a blank) is on the rack, as many times as it is written.
bool rackHoldsLetters(const GameState& game, int rack, const QString& letters);

// Each letter sends back one tile of the rack that shows it, slots 1 to 7.
void returnChosenTiles(GameState& game, int rack, const QString& letters);

}  // namespace vorbix
