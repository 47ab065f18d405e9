#include "engine/play_bound.h"

#include <algorithm>
#include <functional>

namespace vorbix::engine {

namespace {

// The squares a stretch of play covers: the new tiles' own points factors
// and what the committed letters and perpendicular words add.
struct Stretch {
    std::array<int, RackCapacity> letterFactors{};
    std::array<int, RackCapacity> crossFactors{};
    int tiles = 0;
    int wordFactor = 1;
    int committed = 0;
    int crossCommitted = 0;

    void lay(const LineSquare& square)
    {
        letterFactors[static_cast<std::size_t>(tiles)] = square.letterFactor;
        crossFactors[static_cast<std::size_t>(tiles)] = square.hasCross ? square.wordFactor : 0;
        ++tiles;
        wordFactor *= square.wordFactor;
        if (square.hasCross) crossCommitted += square.crossSum * square.wordFactor;
    }

    // The best tiles of the rack on the squares worth most.
    int bound(const RackPoints& rack, int sevenTileBonus) const
    {
        // Highest first, by insertion: there are seven at most.
        std::array<int, RackCapacity> worth{};
        for (int i = 0; i < tiles; ++i) {
            const auto at = static_cast<std::size_t>(i);
            const int value = letterFactors[at] * (wordFactor + crossFactors[at]);
            std::size_t to = at;
            for (; to > 0 && worth[to - 1] < value; --to) worth[to] = worth[to - 1];
            worth[to] = value;
        }
        int points = committed * wordFactor + crossCommitted + (tiles == RackCapacity ? sevenTileBonus : 0);
        for (int i = 0; i < tiles; ++i) points += worth[static_cast<std::size_t>(i)] * rack.values[static_cast<std::size_t>(i)];
        return points;
    }
};

bool takes(const LineSquare& square, const RackPoints& rack) { return square.cross & rack.letters; }

}  // namespace

RackPoints rackPoints(const Position& position)
{
    RackPoints rack;
    for (int letter = 0; letter <= BlankIndex; ++letter)
        for (int n = 0; n < position.rack[static_cast<std::size_t>(letter)] && rack.count < RackCapacity; ++n) {
            rack.values[static_cast<std::size_t>(rack.count++)] = letter == BlankIndex ? 0 : LetterValues[static_cast<std::size_t>(letter)];
            rack.letters |= letter == BlankIndex ? AllLetters : LetterSet{1} << letter;
        }
    std::sort(rack.values.begin(), rack.values.begin() + rack.count, std::greater<>());
    return rack;
}

// Adding a square to a stretch never lowers its bound, so only the stretches
// that cannot grow are counted: for each number of tiles laid left of the
// anchor, as many as the rack allows rightwards.
int playBound(const BoardLines& board, int line, int anchor, const RackPoints& rack, int sevenTileBonus)
{
    const auto& squares = board.lines[static_cast<std::size_t>(line)];
    if (rack.count == 0 || !takes(squares[static_cast<std::size_t>(anchor)], rack)) return 0;
    int leftRoom = 0;
    while (leftRoom + 1 < rack.count && anchor - leftRoom - 1 >= 0 &&
           squares[static_cast<std::size_t>(anchor - leftRoom - 1)].empty() &&
           !squares[static_cast<std::size_t>(anchor - leftRoom - 1)].anchor)
        ++leftRoom;
    int best = 0;
    for (int left = 0; left <= leftRoom; ++left) {
        Stretch stretch;
        for (int place = anchor - left; place <= anchor; ++place) stretch.lay(squares[static_cast<std::size_t>(place)]);
        for (int place = anchor - 1; place >= 0 && !squares[static_cast<std::size_t>(place)].empty(); --place)
            stretch.committed += squares[static_cast<std::size_t>(place)].value;
        for (int place = anchor + 1; place < BoardSize; ++place) {
            const LineSquare& square = squares[static_cast<std::size_t>(place)];
            if (!square.empty()) {
                stretch.committed += square.value;
                continue;
            }
            if (stretch.tiles == rack.count || !takes(square, rack)) break;
            stretch.lay(square);
        }
        best = std::max(best, stretch.bound(rack, sevenTileBonus));
    }
    return best;
}

}  // namespace vorbix::engine
