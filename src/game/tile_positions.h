#pragma once

#include <optional>

#include "model/game_state.h"
#include "storage/saved_game_file.h"

namespace vorbix {

// Saved games store where each tile stands in the main window, in twips.
TilePosition positionOf(const GameState& game, int tile);

struct PlacedTile {
    TileLocation location;
    BagPlace bagPlace = BagPlace::Home;
};

// The place a stored position stands for; none when it matches no square,
// rack slot or place in the bag.
std::optional<PlacedTile> placeAt(TilePosition position);

}  // namespace vorbix
