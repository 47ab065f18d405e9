/*
 * Checks the engine's basic play and position types: the strict order that comesBefore and
 * sortPlays give plays, how placementsOf turns a play into the tiles it lays, how parsePosition
 * reads a board and rack from text, and how positionOf takes a position from a running game. Plays
 * are built by hand through playOf, and expected positions come from the fixture's positionWith,
 * so each test states its result directly.
 */
#include <gtest/gtest.h>

#include "core/game_fixture.h"
#include "engine/play.h"
#include "engine/position.h"
#include "engine_fixture.h"

using namespace vorbix;
using namespace vorbix::engine;
using namespace vorbix::testing;

namespace {

// Builds a play from its letters, a start square name, a direction and points, leaving newTiles as
// Play sets it; tests that need some squares already on the board set newTiles afterwards. letters
// must not be longer than play.letters holds.
Play playOf(const char* letters, const char* start, Direction direction, int points)
{
    Play play;
    play.length = static_cast<std::uint8_t>(std::strlen(letters));
    std::copy(letters, letters + play.length, play.letters.begin());
    play.start = static_cast<std::uint8_t>(squareNamed(start));
    play.direction = direction;
    play.points = static_cast<std::int16_t>(points);
    return play;
}

TEST(EnginePlays, SortBestFirstThenByWordStartSquareAndAcrossBeforeDown)
{
    // Each play comes before the next, for the reason beside it.
    const std::vector<Play> ordered{
        playOf("ZOO", "H8", Direction::Across, 30),  // the most points
        playOf("AT", "H8", Direction::Across, 12),   // a word before a later one
        playOf("ATE", "A1", Direction::Across, 12),  // a word before its extension
        playOf("AtE", "A1", Direction::Across, 12),  // a capital before a blank's lower case
        playOf("BE", "A1", Direction::Down, 12),     // the lower start square
        playOf("BE", "B1", Direction::Across, 12),   // across before down
        playOf("BE", "B1", Direction::Down, 12),
    };
    // Each neighbouring pair is checked both ways, so the order is strict: comesBefore holds one
    // way and fails the other.
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(comesBefore(ordered[i], ordered[i + 1]));
        EXPECT_FALSE(comesBefore(ordered[i + 1], ordered[i]));
    }
    // Starting from the reverse order, sortPlays must give back the order that was checked pair by
    // pair above.
    std::vector<Play> shuffled(ordered.rbegin(), ordered.rend());
    sortPlays(shuffled);
    EXPECT_EQ(shuffled, ordered);
}

TEST(EnginePlays, PlacementsAreTheNewTilesWithTheirSquaresAndBlanks)
{
    // The lower-case a is a blank standing for A.
    Play play = playOf("CaTS", "G3", Direction::Down, 6);
    play.newTiles = 0b1011;  // the T is committed
    // Bit i of newTiles marks letter i as new: 0b1011 sets bits 0, 1 and 3, giving C at G3, the
    // blank at H3 (letter A with its blank flag) and S at J3, while the T's square between them is
    // left out.
    EXPECT_EQ(placementsOf(play),
              (std::vector<Placement>{
                  {squareNamed("G3"), 'C', false}, {squareNamed("H3"), 'A', true}, {squareNamed("J3"), 'S', false}}));
    // tileCount counts only the three new tiles, while word keeps all four letters and the blank's
    // case.
    EXPECT_EQ(play.tileCount(), 3);
    EXPECT_EQ(play.word(), "CaTS");
}

TEST(EnginePositions, ReadFromTextWithBlanksInLowerCase)
{
    std::string board;
    // Builds an empty board of BoardSize rows of dots joined by '/'. Each row takes 16 characters
    // with its break, so 7 * 16 + 7 is the eighth square of the eighth row, which positionWith
    // names H8.
    for (int row = 0; row < BoardSize; ++row) board += std::string(row ? "/" : "") + std::string(BoardSize, '.');
    board[7 * 16 + 7] = 'Q';
    // The lower-case i is a blank standing for I.
    board[7 * 16 + 8] = 'i';
    const std::optional<Position> position = parsePosition(board, "AB?");
    ASSERT_TRUE(position);
    EXPECT_EQ(*position, positionWith({{"Qi", "H8"}}, "AB?"));
    EXPECT_EQ(position->rackSize(), 3);
    EXPECT_FALSE(position->boardEmpty());

    const std::pair<std::string, const char*> malformed[] = {
        {board.substr(1), "AB"},                         // a square missing
        {std::string(board).replace(15, 1, "."), "AB"},  // no row break
        {std::string(board).replace(0, 1, "1"), "AB"},   // not a letter
        {board, "ab"},                                   // a rack in lower case
        {board, "ABCDEFGH"},                             // eight tiles
    };
    // A text that breaks a rule must make parsePosition return an empty optional, which tests
    // false.
    for (const auto& [text, rack] : malformed) EXPECT_FALSE(parsePosition(text, rack)) << text << ' ' << rack;
}

TEST(EnginePositions, FromAGameTakeTheLockedTilesAndOneRack)
{
    GameFixture f;
    f.start(GameMode::Classic);
    // Both racks are emptied before seat 2's rack is set, so the rack expected for seat 2 is just
    // Q, U and a blank.
    f.setRack(1, "");
    f.setRack(2, "");
    f.setRack(2, "QU?");
    // Moves a tile of the given letter to a square and sets whether it is locked; a blank also
    // gets the letter it stands for.
    const auto put = [&](char letter, const char* square, bool locked, char blankLetter = 0) {
        const int tile = f.tileOf(letter);
        moveToSquare(f.game(), tile, squareNamed(square));
        f.game().tiles[tile].locked = locked;
        if (blankLetter) f.game().tiles[tile].assignedLetter = blankLetter;
    };
    put('C', "H8", true);
    put('?', "H9", true, 'A');
    put('T', "H10", false);  // laid this turn, not committed
    // Only locked tiles enter the position: C and the blank as a from H8 are kept, the unlocked T
    // at H10 is not, and the rack is seat 2's.
    EXPECT_EQ(positionOf(f.game(), 2), positionWith({{"Ca", "H8"}}, "QU?"));
}

}  // namespace
