#pragma once

#include <QString>

#include <atomic>
#include <optional>
#include <vector>

#include "engine/play.h"
#include "model/computer_level.h"
#include "model/leave_model.h"

namespace vorbix {

struct GameState;

namespace engine {
class WordGraph;
}

// The plays a level draws from, sorted as sortPlays orders them: Expert and
// Champion the best; Club the plays worth at least 60 % of the best;
// Beginner the plays of at most five tiles worth at most half of the best,
// or else the weakest play. Only these are sorted: a rack with two blanks has
// thousands of plays.
std::vector<engine::Play> drawnFrom(const std::vector<engine::Play>& plays, ComputerLevel level);
// The one of the sorted plays a level draws from that a draw uniform in [0, 1)
// falls on: Club's each the likelier the more it is worth, Beginner's all alike.
engine::Play drawPlay(const std::vector<engine::Play>& candidates, ComputerLevel level, double draw);
// The play a level chooses among every legal play, in any order.
std::optional<engine::Play> choosePlay(const std::vector<engine::Play>& plays, ComputerLevel level, double draw);

// One tile of the computer's play: the slot of its rack it comes from, the
// square it is laid on, and the letter a blank is given (0 for a lettered tile).
struct PlannedTile {
    int slot = 0;
    int square = 0;
    char blankLetter = 0;

    bool operator==(const PlannedTile&) const = default;
};

// What the computer does on its turn: lay the tiles of a play, or trade
// letters (Champion when a trade is worth more than any play, the other
// levels their whole rack when they have no play), or else skip.
struct ComputerMove {
    std::vector<PlannedTile> tiles;
    bool trade = false;
    // The letters traded, in slot order, "?" for a blank.
    QString traded;
};

// What the computer's thinking reads beside the game.
struct ComputerQuestion {
    int rack = 0;
    ComputerLevel level = ComputerLevel::Expert;
    int sevenTileBonus = 0;
    bool tradeAllowed = false;
    // Champion's leave values.
    std::optional<LeaveModel> leaves;
};

// What the thinking comes to: the move, or, for Club and Beginner, the sorted
// plays that the platform's draw chooses from once the thinking is done, so
// that a seeded run draws as it always did.
struct ComputerThought {
    ComputerMove move;
    std::vector<engine::Play> candidates;
};

// The work of a turn, which may run away from the game's thread on a copy of
// the game; `stop`, once set, cuts a long search short.
ComputerThought thinkComputerMove(const engine::WordGraph& graph, const GameState& game,
                                  const ComputerQuestion& question, const std::atomic<bool>& stop);
// The move of a thought: Club's and Beginner's drawn with `draw` from its plays.
ComputerMove moveOf(const GameState& game, int rack, ComputerLevel level, const ComputerThought& thought,
                    double draw);

}  // namespace vorbix
