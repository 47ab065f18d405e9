#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>

#include "engine/board_lines.h"
#include "engine/endgame.h"
#include "engine_fixture.h"

using namespace vorbix;
using namespace vorbix::engine;
using namespace vorbix::testing;

namespace {

int rackValue(const LeaveCounts& rack)
{
    int value = 0;
    for (int kind = 0; kind < LetterCount; ++kind) value += rack[kind] * LetterValues[kind];
    return value;
}

bool emptyRack(const LeaveCounts& rack)
{
    return std::all_of(rack.begin(), rack.end(), [](std::uint8_t count) { return count == 0; });
}

// Every play and pass of both sides to the end of the game, nothing cut: the
// final spread for the side to move, who passes at the first turn only without a play.
int exhaustive(const MoveGenerator& generator, const Position& board, const std::array<LeaveCounts, 2>& racks,
               int side, int scoreless, bool first = true)
{
    Position position = board;
    std::copy(racks[side].begin(), racks[side].end(), position.rack.begin());
    const std::vector<Play> plays = generator.allPlays(position);
    int best = std::numeric_limits<int>::min();
    if (!first || plays.empty())
        best = scoreless + 1 >= 6 ? rackValue(racks[1 - side]) - rackValue(racks[side])
                                  : -exhaustive(generator, board, racks, 1 - side, scoreless + 1, false);
    for (const Play& play : plays) {
        Position after = board;
        std::array<LeaveCounts, 2> left = racks;
        for (const Placement& tile : placementsOf(play)) {
            after.letters[tile.square] = tile.letter;
            after.blanks[tile.square] = tile.blank;
            --left[side][tile.blank ? LeaveBlank : tile.letter - 'A'];
        }
        const int value = play.points + (emptyRack(left[side]) ? 2 * rackValue(left[1 - side])
                                                               : -exhaustive(generator, after, left, 1 - side, 0, false));
        best = std::max(best, value);
    }
    return best;
}

LeaveCounts countsOf(const char* letters)
{
    LeaveCounts counts{};
    for (const char* letter = letters; *letter; ++letter) ++counts[*letter == '?' ? LeaveBlank : *letter - 'A'];
    return counts;
}

EndgameResult solve(const MoveGenerator& generator, const Position& position, const LeaveCounts& other)
{
    const std::atomic<bool> stop{false};
    return solveEndgame(generator, {position, other, 0, 1'000'000}, stop);
}

}  // namespace

// On small ends, where the search sees everything, it finds the spread of
// the exhaustive search: its pruning and its deepening lose nothing.
TEST(Endgame, TheSearchFindsTheBestFinalSpread)
{
    const DeliveredList& spanish = delivered(3);
    const MoveGenerator generator(spanish.graph);
    // Two tiles against one: the exhaustive search stays quick.
    const char* racks[][2] = {{"AE", "R"}, {"QU", "E"}, {"ZO", "N"}, {"AN", "Q"}, {"ES", "L"}, {"XA", "I"}};
    int tested = 0;
    for (const Position& board : randomPositions(spanish.graph, 21, 12, 12)) {
        if (board.boardEmpty()) continue;
        const auto& pair = racks[tested % std::size(racks)];
        Position position = board;
        position.rack = {};
        const LeaveCounts mine = countsOf(pair[0]);
        std::copy(mine.begin(), mine.end(), position.rack.begin());
        const std::array<LeaveCounts, 2> both{mine, countsOf(pair[1])};
        Position empty = board;
        empty.rack = {};
        const int best = exhaustive(generator, empty, both, 0, 0);
        const EndgameResult found = solve(generator, position, countsOf(pair[1]));
        EXPECT_EQ(found.spread, best) << "racks " << pair[0] << " and " << pair[1];
        ++tested;
    }
    EXPECT_GE(tested, 6);
}

// Known best lines on the centre row, TA on H8 and H9, X and Q worth 10
// and 8 points: the exhaustive search agrees with each.
TEST(Endgame, KnownBestLines)
{
    struct Case {
        const char* shows;
        QStringList words;
        const char* mine;
        const char* theirs;
        const char* firstWord;
        int spread;
    };
    const Case cases[] = {
        // TAX (12) leaves E stuck: 12 - 1 + 8. TAE (3), the Q stuck, then TAEX (13) goes out: 3 + 13 + 2 * 8.
        {"going out in two beats the highest single play", {"TA", "TAX", "TAE", "TAEX"}, "XE", "Q", "TAE", 32},
        // ZA (21) lets TAX (12) go out: 21 - 12 - 2 * 1. TAE (3) blocks it, then ZA goes out: 3 + 21 + 2 * 10.
        {"blocking the only spot", {"TA", "TAX", "TAE", "ZA"}, "EZ", "X", "TAE", 44},
        // The Q never goes: laying E first loses the least when ZA goes out, 3 - 21 - 2 * 8.
        {"a stuck Q", {"TA", "TAE", "ZA"}, "EQ", "Z", "TAE", -34},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shows);
        const WordGraph graph = WordGraph::fromWordList(listOf(row.words));
        const MoveGenerator generator(graph);
        const Position position = positionWith({{"TA", "H8"}}, row.mine);
        const EndgameResult result = solve(generator, position, countsOf(row.theirs));
        ASSERT_TRUE(result.play.has_value());
        EXPECT_EQ(result.play->word(), row.firstWord);
        EXPECT_EQ(result.spread, row.spread);
        const std::array<LeaveCounts, 2> racks{countsOf(row.mine), countsOf(row.theirs)};
        Position board = position;
        board.rack = {};
        EXPECT_EQ(exhaustive(generator, board, racks, 0, 0), row.spread);
    }
}
