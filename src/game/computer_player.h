#pragma once

#include <optional>
#include <vector>

#include "engine/play.h"
#include "model/computer_level.h"

namespace vorbix {

class Platform;
struct GameState;

namespace engine {
class WordGraph;
}

// The play a level chooses among every legal play, in any order, with a draw
// uniform in [0, 1); plays rank as sortPlays orders them: Expert the best;
// Club one of the plays worth at least 60 % of the best, each the likelier
// the more it is worth; Beginner one of the plays of at most five tiles worth
// at most half of the best, all alike, or else the weakest play. Only the
// plays a level draws from are sorted: a rack with two blanks has thousands.
std::optional<engine::Play> choosePlay(const std::vector<engine::Play>& plays, ComputerLevel level, double draw);

// One tile of the computer's play: the slot of its rack it comes from, the
// square it is laid on, and the letter a blank is given (0 for a lettered tile).
struct PlannedTile {
    int slot = 0;
    int square = 0;
    char blankLetter = 0;

    bool operator==(const PlannedTile&) const = default;
};

// What the computer does on its turn: lay the tiles of a play, or, when it
// has none, trade its whole rack or else skip.
struct ComputerMove {
    std::vector<PlannedTile> tiles;
    bool trade = false;
};

// The move of the player of that rack at that level; the draw of Club and
// Beginner comes from the platform.
ComputerMove planComputerMove(const engine::WordGraph& graph, const GameState& game, int rack, ComputerLevel level,
                              int sevenTileBonus, bool tradeAllowed, Platform& platform);

}  // namespace vorbix
