/*
 * Tests the diagnostic commands: the unlock key code, laying tiles on their own squares, showing
 * every tile, listing the rack tiles, marking tiles by square colour, listing the loaded words and
 * stepping the clock. Most tests start a game through GameFixture and then call one command on its
 * program. Any message box a command shows must have an answer queued on the scripted platform
 * before the call, and allAnswersUsed checks that each answer was taken.
 */
#include <gtest/gtest.h>

#include "dictionary/word_list.h"
#include "game/program/diagnostics.h"
#include "game_fixture.h"

using namespace vorbix;
using vorbix::testing::GameFixture;

TEST(Diagnostics, TheThirdLetterOfTheCodeUnlocks)
{
    // The marks carry over between calls. Each text below is refused on its own, capitals
    // included, yet together they make the later "z" unlock.
    UnlockMarks marks;
    for (const char* typed : {"k", "w", "kwkwwk", "K", "Z", "a", " "}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(noteUnlockKey(marks, QString::fromLatin1(typed)));
    }
    // Once unlocked, any further key, here "q", still returns true.
    EXPECT_TRUE(noteUnlockKey(marks, QStringLiteral("z")));
    EXPECT_TRUE(noteUnlockKey(marks, QStringLiteral("q"))) << "stays unlocked";

    // A fresh UnlockMarks shows that several characters in a single text can unlock at once.
    UnlockMarks inOneText;
    EXPECT_TRUE(noteUnlockKey(inOneText, QStringLiteral("zxwyk")));
}

TEST(Diagnostics, AllTilesThenTheRestLayTilesOnTheirOwnSquares)
{
    GameFixture f;
    f.start(GameMode::Training);
    // Tile 1 sits on square 20, which layAllTiles needs for tile 20, so tile 1 is expected back in
    // the bag.
    const int laidBefore = 1;  // an A that the command does not lay
    moveToSquare(f.game(), laidBefore, 20);

    f.platform.queueAnswer(MessageAnswer::Ok);  // the count refuses such a board
    layAllTiles(f.program);
    // Up to tile 95, each listed tile lands on the square of its own number. Tiles 100 to 102 go
    // onto squares 114, 113 and 112, while the tiles checked next stay off the board.
    for (int tile : {2, 15, 17, 30, 32, 58, 60, 77, 79, 95}) EXPECT_EQ(tileOnSquare(f.game(), tile), tile) << tile;
    EXPECT_EQ(tileOnSquare(f.game(), 114), 100);
    EXPECT_EQ(tileOnSquare(f.game(), 113), 101);
    EXPECT_EQ(tileOnSquare(f.game(), 112), 102);
    for (int tile : {1, 16, 31, 59, 78, 96, 99}) EXPECT_NE(f.game().tiles[tile].location.place, Place::OnBoard) << tile;
    EXPECT_TRUE(inBag(f.game(), laidBefore)) << "a tile already on one of the squares goes back to the bag";
    for (int tile = 1; tile <= TileCount; ++tile) EXPECT_TRUE(f.game().tiles[tile].visible) << tile;
    EXPECT_EQ(f.platform.shown.back().title, QStringLiteral("ATTENTION"));

    // The second Ok answers the box shown by layRemainingTiles, which then fills squares 47 to 90
    // with the tiles of the same numbers.
    f.platform.queueAnswer(MessageAnswer::Ok);
    layRemainingTiles(f.program);
    for (int tile = 47; tile <= 90; ++tile) EXPECT_EQ(tileOnSquare(f.game(), tile), tile) << tile;
    EXPECT_TRUE(f.platform.allAnswersUsed());
}

TEST(Diagnostics, AllTilesVisibleShowsTheBagAndBothRacks)
{
    GameFixture f;
    f.start(GameMode::Training);
    // Besides making every tile visible, the command turns on both rack displays.
    showAllTiles(f.program);
    for (int tile = 1; tile <= TileCount; ++tile) EXPECT_TRUE(f.game().tiles[tile].visible) << tile;
    EXPECT_TRUE(f.program.display.rackShown[1]);
    EXPECT_TRUE(f.program.display.rackShown[2]);
}

TEST(Diagnostics, RackTilesListBothRacksInTileOrder)
{
    GameFixture f;
    f.start(GameMode::Classic);
    // The racks are emptied first so that each holds only the letters set next. The text lists
    // tiles by tile number, not by typed order: "?BA" comes out as A(1), B(10), ?(101). The two
    // racks are separated by CRLF.
    f.setRack(1, "");
    f.setRack(2, "");
    f.setRack(1, "?BA");
    f.setRack(2, "Z");
    EXPECT_EQ(rackTilesText(f.game()), QStringLiteral("   A(1)   B(10)   ?(101)\r\n    Z(100)"));
}

TEST(Diagnostics, SquareColoursMarkTheTilesOnColouredSquaresOnly)
{
    GameFixture f;
    f.start(GameMode::Training);
    f.setRack(1, "ABCDE");
    // The tile left in slot 5 stays on the rack with a stale TripleWord mark; the command must
    // reset it to Plain.
    const int onRack = tileInSlot(f.game(), 1, 5);
    f.program.display.tileMark[onRack] = SquareKind::TripleWord;
    // Tiles from slots 1 to 4 go onto one square of each kind, Plain included.
    const std::pair<int, SquareKind> squares[] = {
        {113, SquareKind::CentreStar}, {17, SquareKind::DoubleWord}, {1, SquareKind::TripleWord}, {2, SquareKind::Plain}};
    int slot = 1;
    for (const auto& [square, kind] : squares) moveToSquare(f.game(), tileInSlot(f.game(), 1, slot++), square);

    markTilesBySquareColour(f.program);
    for (const auto& [square, kind] : squares) EXPECT_EQ(f.program.display.tileMark[tileOnSquare(f.game(), square)], kind);
    EXPECT_EQ(f.program.display.tileMark[onRack], SquareKind::Plain);
}

TEST(Diagnostics, LoadedWordsShowEmptyTextsPastTheEndOfAShortList)
{
    QByteArray text;
    // A list of 700 words, W1 to W700, is built with CRLF endings.
    for (int index = 1; index <= 700; ++index) text += "W" + QByteArray::number(index) + "\r\n";
    const std::optional<WordList> shortList = WordList::fromText(text, 700, {});
    ASSERT_TRUE(shortList);
    const QStringList lines = loadedWordsText(*shortList).split(QStringLiteral("\r\n"));
    // The text has 13 "first - last" lines. The first runs from W76 to W635, 560 words. The second
    // starts at W636 but ends past word 700, so its end is empty, and the 11 lines after it are
    // empty on both sides.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("W76 - W635"));
    EXPECT_EQ(lines[1], QStringLiteral("W636 - "));
    for (int line = 2; line < 13; ++line) EXPECT_EQ(lines[line], QStringLiteral(" - ")) << line;

    // With no list loaded, all 13 lines show only the separator.
    EXPECT_EQ(loadedWordsText(WordList{}).count(QStringLiteral(" - ")), 13) << "no list loaded";
}

TEST(Diagnostics, CounterLabelCountsOneSecondOnlyWhileTheClocksAreActive)
{
    GameFixture f;
    f.start(GameMode::Training);
    GameState& game = f.game();
    // With the clocks inactive the step adds nothing; once active, one step adds a second to both
    // the turn time and the game time.
    game.clockActive = false;
    countClockStep(f.program);
    EXPECT_EQ(game.gameTime, QStringLiteral("00:00:00"));
    game.clockActive = true;
    countClockStep(f.program);
    EXPECT_EQ(game.turnTime, QStringLiteral("00:00:01"));
    EXPECT_EQ(game.gameTime, QStringLiteral("00:00:01"));
}
