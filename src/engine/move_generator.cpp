#include "engine/move_generator.h"

#include <algorithm>

#include "engine/board_lines.h"
#include "engine/play_bound.h"
#include "engine/play_search.h"
#include "engine/word_graph.h"
#include "model/premiums.h"

namespace vorbix::engine {

namespace {

constexpr bool premiumsSymmetric()
{
    for (int row = 0; row < BoardSize; ++row)
        for (int column = 0; column < BoardSize; ++column)
            if (kindOf(squareAt(row, column)) != kindOf(squareAt(column, row))) return false;
    return true;
}
// The plays down an empty board are those across it, turned about the diagonal.
static_assert(premiumsSymmetric());

Play transposed(Play play)
{
    play.start = static_cast<std::uint8_t>(squareAt(columnOf(play.start), rowOf(play.start)));
    play.direction = play.direction == Direction::Across ? Direction::Down : Direction::Across;
    return play;
}

struct EveryPlay {
    std::vector<Play>& plays;

    bool wants(int) const { return true; }
    void take(const Play& play) { plays.push_back(play); }
};

struct FirstPlay {
    std::optional<Play> best;

    bool wants(int points) const { return !best || points >= best->points; }
    void take(const Play& play)
    {
        if (!best || comesBefore(play, *best)) best = play;
    }
};

// The directions a position's plays are searched in: across alone on an
// empty board, whose down plays are the across ones turned.
int directionsOf(const Position& position) { return position.boardEmpty() ? 1 : 2; }

// Every anchor of the searched directions, line by line.
template <typename Collector>
void searchEveryAnchor(const BoardPair& boards, int directions, PlaySearch<Collector>& search)
{
    for (int direction = 0; direction < directions; ++direction)
        for (int line = 0; line < BoardSize; ++line)
            for (int place = 0; place < BoardSize; ++place)
                if (boards[direction].lines[line][place].anchor) search.run(boards[direction], line, place);
}

// One anchor of one direction, with the most any of its plays can be worth.
struct AnchorBound {
    int bound = 0;
    int direction = 0;
    int line = 0;
    int place = 0;
};

// The anchors are searched from the highest bound down, until no anchor left
// can beat (or tie) the best play found.
void searchFromTheHighestBound(const Position& position, const BoardPair& boards, int directions,
                               PlaySearch<FirstPlay>& search, const FirstPlay& collector, int bonus)
{
    const RackPoints rack = rackPoints(position);
    const std::array<BestTiles, 2> best{bestTiles(boards[0], rack), bestTiles(boards[1], rack)};
    std::array<AnchorBound, 2 * SquareCount> anchors;
    std::size_t anchorCount = 0;
    for (int direction = 0; direction < directions; ++direction)
        for (int line = 0; line < BoardSize; ++line)
            for (int place = 0; place < BoardSize; ++place)
                if (boards[direction].lines[line][place].anchor)
                    if (const int bound = playBound(boards[direction], best[direction], line, place, rack, bonus); bound > 0)
                        anchors[anchorCount++] = {bound, direction, line, place};
    std::sort(anchors.begin(), anchors.begin() + anchorCount,
              [](const AnchorBound& a, const AnchorBound& b) { return a.bound > b.bound; });
    for (std::size_t i = 0; i < anchorCount; ++i) {
        const AnchorBound& anchor = anchors[i];
        if (collector.best && anchor.bound < collector.best->points) break;
        search.run(boards[anchor.direction], anchor.line, anchor.place);
    }
}

}  // namespace

MoveGenerator::MoveGenerator(const WordGraph& graph, int sevenTileBonus) : graph(graph), bonus(sevenTileBonus) {}

void MoveGenerator::allPlays(const Position& position, std::vector<Play>& plays) const
{
    plays.clear();
    if (position.rackSize() == 0) return;
    EveryPlay collector{plays};
    PlaySearch<EveryPlay> search(graph, position, bonus, collector);
    const int directions = directionsOf(position);
    searchEveryAnchor(boardLines(position, graph), directions, search);
    if (directions == 1) {
        const std::size_t across = plays.size();
        plays.reserve(2 * across);
        for (std::size_t i = 0; i < across; ++i) plays.push_back(transposed(plays[i]));
    }
}

std::vector<Play> MoveGenerator::allPlays(const Position& position) const
{
    std::vector<Play> plays;
    allPlays(position, plays);
    return plays;
}

// With a blank on the rack, a search branches over every letter: ranking the
// anchors by the most their plays can be worth pays for itself. Without one,
// the bounds cost more than the anchors they rule out, on the mid-game
// positions of the benchmark: every anchor is searched.
std::optional<Play> MoveGenerator::bestPlay(const Position& position) const
{
    if (position.rackSize() == 0) return std::nullopt;
    const BoardPair& boards = boardLines(position, graph);
    FirstPlay collector;
    PlaySearch<FirstPlay> search(graph, position, bonus, collector);
    const int directions = directionsOf(position);
    if (position.rack[BlankIndex] > 0)
        searchFromTheHighestBound(position, boards, directions, search, collector, bonus);
    else
        searchEveryAnchor(boards, directions, search);
    if (collector.best && directions == 1) collector.take(transposed(*collector.best));
    return collector.best;
}

}  // namespace vorbix::engine
