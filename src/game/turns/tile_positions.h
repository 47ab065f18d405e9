#pragma once

#include <QString>

#include <array>
#include <optional>
#include <variant>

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

using PlacedTiles = std::array<PlacedTile, TileCount + 1>;

// The tiles of a saved game at their places, each on a place of its own; or
// why the positions make no game.
std::variant<PlacedTiles, QString> placedTiles(const SavedGame& saved);

// The game's board, racks and bag as the saved game placed them, with its blanks' letters.
void layTiles(GameState& game, const SavedGame& saved, const PlacedTiles& placed);

}  // namespace vorbix
