#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/play.h"
#include "engine/position.h"

namespace vorbix {

struct GameState;
struct Program;

namespace engine {
class WordGraph;
}

// The position the player to move plays from: the committed tiles, and the
// rack with the tiles laid this turn back on it (a blank laid counts as a
// blank). Once the game is over, or while the computer is to move, no rack
// is played from.
engine::Position positionToMove(const GameState& game);
// Why no rack is played from, as the window tells it; empty when one is.
QString whyNoRackIsPlayed(const GameState& game);

// The legal plays of a position, the best first.
struct PlayList {
    // How many plays are legal.
    std::size_t total = 0;
    // The first plays in the engine's order: points descending, then the
    // word, the start square, across before down.
    std::vector<engine::Play> best;
    // A legal play lays all seven tiles.
    bool sevenTiles = false;
};

PlayList listPlays(const engine::WordGraph& graph, const engine::Position& position, int sevenTileBonus,
                   std::size_t most);

// The play's main word, a blank's letter in lower case: "QUARTZ".
QString wordOf(const engine::Play& play);
// Where the main word stands: "H4 across".
QString placeOf(const engine::Play& play);
// "QUARTZ H4 across".
QString playText(const engine::Play& play);

// Without a word list no play is looked for: the player is told so; true when refused.
bool refusedWithoutWordList(Program& program);

// The best plays of the player to move, waiting for the word graph when it
// is still being built; nothing when refused without a word list.
std::optional<PlayList> lookForBestPlays(Program& program, std::size_t most);

}  // namespace vorbix
