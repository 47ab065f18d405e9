#pragma once

#include <array>

#include "engine/board_lines.h"
#include "engine/position.h"

namespace vorbix::engine {

// The points of a rack's tiles, highest first.
struct RackPoints {
    std::array<int, RackCapacity> values{};
    // The letters of the tiles other than blanks, by the same order.
    std::array<int, RackCapacity> letterOf{};
    int count = 0;
    LetterSet letters = 0;

    // The points of the best tile that can stand for one of these letters.
    int best(LetterSet allowed) const;
};

RackPoints rackPoints(const Position& position);

// The points of the best rack tile each empty square of a board takes, by line and place.
using BestTiles = std::array<std::array<std::uint8_t, BoardSize>, BoardSize>;
BestTiles bestTiles(const BoardLines& board, const RackPoints& rack);

// At least the points of any play searched from the anchor: the rack's best
// tiles on the best squares of the longest stretch each way, whatever words
// they spell.
int playBound(const BoardLines& board, const BestTiles& best, int line, int anchor, const RackPoints& rack,
              int sevenTileBonus);

}  // namespace vorbix::engine
