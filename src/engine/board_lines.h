#pragma once

#include <array>
#include <cstdint>

#include "engine/play.h"
#include "engine/word_graph.h"
#include "model/tiles.h"

namespace vorbix::engine {

struct Position;

// The code of a committed tile that shows no letter: no graph edge has it.
constexpr std::int8_t NoWordLetter = 31;

// One square as a search along a direction sees it.
struct LineSquare {
    // The letters an empty square takes: those that make its perpendicular word a word.
    LetterSet cross = AllLetters;
    // The points of the committed letters of the perpendicular word.
    std::int16_t crossSum = 0;
    // The committed tile's letter code, or -1 for an empty square.
    std::int8_t letter = -1;
    // The committed tile's points (0 for a blank).
    std::uint8_t value = 0;
    std::uint8_t letterFactor = 1;
    std::uint8_t wordFactor = 1;
    // A tile laid here forms a perpendicular word of two letters or more.
    bool hasCross = false;
    // Where the plays of a line are searched from: the last tile of a run of
    // committed tiles, an empty square next to a committed tile of another
    // line and to none of its own, or the centre on an empty board.
    bool anchor = false;
    // At an anchor: the first and last places its plays may lay a tile on.
    std::int8_t leftmost = 0;
    std::int8_t rightmost = 0;
    // The committed letter as the main word shows it, a blank's in lower case.
    char shown = 0;

    bool empty() const { return letter < 0; }
};

// The board read along one direction: line i, place j is row i, column j
// across and column i, row j down, so that a search always runs along a line
// and the perpendicular words run from line to line.
struct BoardLines {
    Direction direction = Direction::Across;
    std::array<std::array<LineSquare, BoardSize>, BoardSize> lines{};

    int squareOf(int line, int place) const
    {
        return direction == Direction::Across ? squareAt(line, place) : squareAt(place, line);
    }
};

// The board read across and down.
using BoardPair = std::array<BoardLines, 2>;
// The lines of a position's board, for this thread until it asks for another
// board or graph: the same board is prepared once for any number of racks.
const BoardPair& boardLines(const Position& position, const WordGraph& graph);

// The points of a letter's tiles, by code, as bytes the search reads in its inner loop.
constexpr std::array<std::uint8_t, LetterCount> LetterValues = [] {
    std::array<std::uint8_t, LetterCount> values{};
    for (std::size_t code = 0; code < values.size(); ++code)
        values[code] = static_cast<std::uint8_t>(LetterRows[code].value);
    return values;
}();

}  // namespace vorbix::engine
