#pragma once

#include <optional>
#include <vector>

#include "engine/play.h"
#include "engine/position.h"

namespace vorbix::engine {

class WordGraph;

constexpr int DefaultSevenTileBonus = 50;

// Finds the legal plays of a position: the new tiles in one row or column
// without a gap, joined to a committed tile (on the first turn: covering the
// centre, at least two tiles), every word of two letters or more that they
// form in the graph, worth more than 0 points. A play laid from a full rack
// of seven tiles earns the bonus.
class MoveGenerator {
public:
    explicit MoveGenerator(const WordGraph& graph, int sevenTileBonus = DefaultSevenTileBonus);

    // Every legal play of the position, each once, in no particular order
    // (sortPlays orders them); `plays` is cleared first and keeps its memory.
    void allPlays(const Position& position, std::vector<Play>& plays) const;
    std::vector<Play> allPlays(const Position& position) const;
    // The first play in the order of comesBefore, found without listing
    // every play; nothing when no play is legal.
    std::optional<Play> bestPlay(const Position& position) const;

private:
    const WordGraph& graph;
    int bonus;
};

}  // namespace vorbix::engine
