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
    // The points of the best tile each square takes.
    std::array<int, RackCapacity> bestTiles{};
    int tiles = 0;
    int wordFactor = 1;
    int committed = 0;
    int crossCommitted = 0;

    void lay(const LineSquare& square, int bestTile)
    {
        bestTiles[static_cast<std::size_t>(tiles)] = bestTile;
        letterFactors[static_cast<std::size_t>(tiles)] = square.letterFactor;
        crossFactors[static_cast<std::size_t>(tiles)] = square.hasCross ? square.wordFactor : 0;
        ++tiles;
        wordFactor *= square.wordFactor;
        if (square.hasCross) crossCommitted += square.crossSum * square.wordFactor;
    }

    // The lesser of two bounds: the best tiles of the rack on the squares
    // worth most, and each square with the best tile it takes.
    int bound(const RackPoints& rack, int sevenTileBonus) const
    {
        int eachBest = 0;
        // Highest first, by insertion: there are seven at most.
        std::array<int, RackCapacity> worth{};
        for (int i = 0; i < tiles; ++i) {
            const auto at = static_cast<std::size_t>(i);
            const int value = letterFactors[at] * (wordFactor + crossFactors[at]);
            eachBest += value * bestTiles[at];
            std::size_t to = at;
            for (; to > 0 && worth[to - 1] < value; --to) worth[to] = worth[to - 1];
            worth[to] = value;
        }
        int bestOnBest = 0;
        for (int i = 0; i < tiles; ++i)
            bestOnBest += worth[static_cast<std::size_t>(i)] * rack.values[static_cast<std::size_t>(i)];
        return committed * wordFactor + crossCommitted + std::min(bestOnBest, eachBest) +
               (tiles == RackCapacity ? sevenTileBonus : 0);
    }
};

bool takes(const LineSquare& square, const RackPoints& rack) { return square.cross & rack.letters; }

}  // namespace

int RackPoints::best(LetterSet allowed) const
{
    for (int i = 0; i < count; ++i)
        if (allowed >> letterOf[static_cast<std::size_t>(i)] & 1) return values[static_cast<std::size_t>(i)];
    return 0;
}

RackPoints rackPoints(const Position& position)
{
    RackPoints rack;
    // Highest first, by insertion; blanks (worth 0) last.
    for (int letter = 0; letter <= BlankIndex; ++letter)
        for (int n = 0; n < position.rack[static_cast<std::size_t>(letter)] && rack.count < RackCapacity; ++n) {
            const int value = letter == BlankIndex ? 0 : LetterValues[static_cast<std::size_t>(letter)];
            auto to = static_cast<std::size_t>(rack.count++);
            for (; to > 0 && rack.values[to - 1] < value; --to) {
                rack.values[to] = rack.values[to - 1];
                rack.letterOf[to] = rack.letterOf[to - 1];
            }
            rack.values[to] = value;
            rack.letterOf[to] = letter == BlankIndex ? Separator : letter;
            rack.letters |= letter == BlankIndex ? AllLetters : bitOf(letter);
        }
    return rack;
}

// Adding a square to a stretch never lowers its bound, so only the stretches
// that cannot grow are counted: for each number of tiles laid left of the
// anchor (or of its run), as many as the rack allows rightwards.
BestTiles bestTiles(const BoardLines& board, const RackPoints& rack)
{
    BestTiles best{};
    for (std::size_t line = 0; line < BoardSize; ++line)
        for (std::size_t place = 0; place < BoardSize; ++place)
            if (const LineSquare& square = board.lines[line][place]; square.empty())
                best[line][place] = static_cast<std::uint8_t>(rack.best(square.cross));
    return best;
}

int playBound(const BoardLines& board, const BestTiles& best, int line, int anchor, const RackPoints& rack,
              int sevenTileBonus)
{
    const auto& squares = board.lines[static_cast<std::size_t>(line)];
    const auto& bestOf = best[static_cast<std::size_t>(line)];
    const auto at = [&](int place) -> const LineSquare& { return squares[static_cast<std::size_t>(place)]; };
    const LineSquare& start = at(anchor);
    if (rack.count == 0 || (start.empty() && !takes(start, rack))) return 0;
    int first = anchor;
    while (first > 0 && !at(first - 1).empty()) --first;
    const int leftRoom = std::min(first - start.leftmost, rack.count - (start.empty() ? 1 : 0));
    int most = 0;
    for (int left = 0; left <= leftRoom; ++left) {
        Stretch stretch;
        const auto lay = [&](int place) { stretch.lay(at(place), bestOf[static_cast<std::size_t>(place)]); };
        for (int place = first - left; place < first; ++place) lay(place);
        if (start.empty()) lay(anchor);
        for (int place = first; place <= anchor; ++place) stretch.committed += at(place).value;
        for (int place = anchor + 1; place < BoardSize; ++place) {
            const LineSquare& square = at(place);
            if (!square.empty()) {
                stretch.committed += square.value;
                continue;
            }
            if (place > start.rightmost || stretch.tiles == rack.count || !takes(square, rack)) break;
            lay(place);
        }
        if (stretch.tiles > 0) most = std::max(most, stretch.bound(rack, sevenTileBonus));
    }
    return most;
}

}  // namespace vorbix::engine
