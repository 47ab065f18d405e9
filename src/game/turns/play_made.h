#pragma once

#include <optional>
#include <vector>

#include "engine/play.h"
#include "engine/position.h"

namespace vorbix {

namespace engine {
class WordGraph;
}

// The play that the tiles laid on the position's board make, told as the
// engine tells a play: its main word along their line (one tile: across when
// it forms an across word, else down) with the board's letters it runs
// through, and no points. None when the tiles are not on empty squares of one
// line, joined into one word.
std::optional<engine::Play> playMade(const engine::Position& before, std::vector<engine::Placement> laid);

// Every word of two letters or more that the play forms on the position's board is in the graph.
bool graphHoldsEveryWord(const engine::WordGraph& graph, const engine::Position& before, const engine::Play& play);

}  // namespace vorbix
