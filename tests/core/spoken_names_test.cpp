/*
 * Tests the words used to speak squares, premium squares, points and plays. The file's lay helper
 * puts tiles from the bag straight onto squares with no scoring or checks, and playTold is then
 * given only the squares of the new tiles, the player and a point count to tell.
 */
#include <gtest/gtest.h>

#include "game/views/spoken_names.h"
#include "model/game_state.h"
#include "model/square_name.h"

using namespace vorbix;

namespace {

// Lays the letters from `square` on, one square apart in the direction given; they are left on the board.
void lay(GameState& game, int square, const char* letters, int step)
{
    // Each letter takes the lowest-numbered tile still in the bag that shows it; a step of 1 moves
    // across, and a multiple of BoardSize moves down.
    for (const char* letter = letters; *letter; ++letter, square += step) {
        int tile = 1;
        while (!(inBag(game, tile) && TileTable[tile].letter == *letter)) ++tile;
        moveToSquare(game, tile, square);
    }
}

}  // namespace

// Square 2 has no premium and gives an empty name; the point count is singular only for 1, so 0 is
// plural.
TEST(SpokenNames, SquaresReadAsTheBoardsEdgesShowThem)
{
    EXPECT_EQ(squareName(1), QStringLiteral("A1"));
    EXPECT_EQ(squareName(CentreSquare), QStringLiteral("H8"));
    EXPECT_EQ(squareName(SquareCount), QStringLiteral("O15"));
    EXPECT_EQ(premiumName(kindOf(CentreSquare)), QStringLiteral("double word"));
    EXPECT_EQ(premiumName(kindOf(2)), QString());
    EXPECT_EQ(pointsName(1), QStringLiteral("1 point"));
    EXPECT_EQ(pointsName(0), QStringLiteral("0 points"));
}

// The main word along the line of the tiles laid, through the board's tiles, from its first square.
TEST(SpokenNames, APlayIsToldByItsMainWordAndItsStart)
{
    struct Case {
        const char* name;
        int square;
        const char* letters;
        int step;
        const char* told;
    };
    // CAT lies across from H8 in every case. S just after the T makes CATS; O under the C makes CO
    // going down. A above and E below the T, two rows apart, make ATE from G10. SCA just before
    // the C makes SCACAT, told from its own first square at H5.
    const Case cases[] = {
        {"a tile ending a word across", squareAt(7, 10), "S", 1, "Anne played CATS at H8 across, 6 points."},
        {"a tile under a word's first letter", squareAt(8, 7), "O", 1, "Anne played CO at H8 down, 6 points."},
        {"two tiles around a board's letter", squareAt(6, 9), "AE", 2 * BoardSize,
         "Anne played ATE at G10 down, 6 points."},
        {"a word before a board's letter", squareAt(7, 4), "SCA", 1, "Anne played SCACAT at H5 across, 6 points."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState game = newGameState(GameMode::Training, QStringLiteral("Anne"), QString(), 1);
        lay(game, CentreSquare, "CAT", 1);
        lay(game, c.square, c.letters, c.step);
        std::vector<int> laid;
        // Only the new tiles' squares are passed, rebuilt from the start square and step; the 6
        // points are passed through unchanged, not counted.
        for (int at = 0; c.letters[at]; ++at) laid.push_back(c.square + at * c.step);
        EXPECT_EQ(playTold(game, laid, QStringLiteral("Anne"), 6), QString::fromLatin1(c.told));
    }
}
