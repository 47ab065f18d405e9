/*
 * The fixed tables and the tile helpers of GameState are checked here. One test checks the premium
 * square counts and symmetry, another the numbering and values of the tile table. The GameState
 * tests then move tiles between bag, racks and squares and check the derived counts, visibility,
 * square values and rack text. The tiles are addressed by their numbers in TileTable, where 1 is
 * an A, 17 an E, 47 the only K and 101 a blank.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "model/game_state.h"
#include "model/premiums.h"

using namespace vorbix;

TEST(PremiumTable, HasTheFixedCountsAndOneCentre)
{
    std::map<SquareKind, int> counts;
    // kindOf is read for every square from 1 to SquareCount. The counts 8+16+1+12+24+164 add up to
    // 225 squares.
    for (int s = 1; s <= SquareCount; ++s) ++counts[kindOf(s)];
    EXPECT_EQ(counts[SquareKind::TripleWord], 8);
    EXPECT_EQ(counts[SquareKind::DoubleWord], 16);
    EXPECT_EQ(counts[SquareKind::CentreStar], 1);
    EXPECT_EQ(counts[SquareKind::TripleLetter], 12);
    EXPECT_EQ(counts[SquareKind::DoubleLetter], 24);
    EXPECT_EQ(counts[SquareKind::Plain], 164);
    EXPECT_EQ(kindOf(CentreSquare), SquareKind::CentreStar);
    EXPECT_STREQ(tagOf(kindOf(CentreSquare)), "Pou");
}

TEST(PremiumTable, IsSymmetricUnderBothAxesAndDiagonals)
{
    // squareAt takes a zero-based row and column. Each kind must match under the mirror of
    // columns, the mirror of rows, the transpose and the anti-diagonal reflection.
    for (int row = 0; row < BoardSize; ++row)
        for (int column = 0; column < BoardSize; ++column) {
            const SquareKind kind = kindOf(squareAt(row, column));
            EXPECT_EQ(kind, kindOf(squareAt(row, BoardSize - 1 - column)));
            EXPECT_EQ(kind, kindOf(squareAt(BoardSize - 1 - row, column)));
            EXPECT_EQ(kind, kindOf(squareAt(column, row)));
            EXPECT_EQ(kind, kindOf(squareAt(BoardSize - 1 - column, BoardSize - 1 - row)));
        }
}

TEST(TileTable, NumbersTilesAlphabeticallyWithBlanksLast)
{
    struct Case {
        int tile;
        char letter;
        int value;
    };
    // Tiles are numbered from 1 in letter order: A takes 1 to 9, B starts at 10 and the two blanks
    // are 101 and 102, with value 0.
    const Case cases[] = {{1, 'A', 1},   {9, 'A', 1},   {10, 'B', 3},  {17, 'E', 1},  {31, 'E', 1}, {46, 'J', 8},
                          {47, 'K', 10}, {70, 'Q', 8},  {97, 'W', 10}, {100, 'Z', 10}, {101, '?', 0}, {102, '?', 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        EXPECT_EQ(TileTable[c.tile].letter, c.letter);
        EXPECT_EQ(TileTable[c.tile].value, c.value);
    }
    int total = 0;
    // The letter counts in LetterRows must add up to TileCount, so the two tables describe the
    // same bag.
    for (const LetterRow& row : LetterRows) total += row.count;
    EXPECT_EQ(total, TileCount);
    int ks = 0;
    for (int tile = 1; tile <= TileCount; ++tile) ks += TileTable[tile].letter == 'K';
    EXPECT_EQ(ks, 1);
}

TEST(GameStateModel, NewGameHasEveryTileInTheBagAndAveragesInTheSystemSeparator)
{
    // The average text follows the default locale set just before newGameState, giving a comma in
    // French and a point in English.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const GameState french = newGameState(GameMode::Classic, QStringLiteral("Anne"), QStringLiteral("Bob"), 2);
    EXPECT_EQ(french.player1.average, QStringLiteral("0,00"));
    EXPECT_EQ(french.gameAverage, QStringLiteral("0,00"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const GameState english = newGameState(GameMode::Training, QStringLiteral("Paul"), QStringLiteral("Nina"), 2);
    EXPECT_EQ(english.player1.average, QStringLiteral("0.00"));

    // A new game has all 102 tiles in the bag and starts at turn 1.
    EXPECT_EQ(bagCount(french), 102);
    EXPECT_EQ(french.turnNumber, 1);
    EXPECT_EQ(french.currentPlayer, 2);
    // Leader 2 is kept only in Classic. Training starts with player 1 and no second name.
    EXPECT_EQ(english.currentPlayer, 1) << "only Classic draws a leader";
    EXPECT_TRUE(english.player2.name.isEmpty()) << "Training has one player";
    for (int s = 1; s <= SquareCount; ++s) {
        EXPECT_EQ(tileOnSquare(french, s), NoTile);
        EXPECT_EQ(french.squareMark[s], MarkNone);
    }
    // A blank starts with '?' as its assigned letter.
    EXPECT_EQ(french.tiles[101].assignedLetter, '?');
}

TEST(GameStateModel, MovesKeepOccupantsBagAndValuesConsistent)
{
    GameState game = newGameState(GameMode::Classic, QStringLiteral("Anne"), QStringLiteral("Bob"), 1);
    // K goes to slot 3 of rack 1 and an A to slot 1 of rack 2, leaving 100 tiles in the bag.
    moveToSlot(game, 47, 1, 3);
    moveToSlot(game, 1, 2, 1);
    EXPECT_EQ(bagCount(game), 100);
    EXPECT_EQ(tileInSlot(game, 1, 3), 47);
    EXPECT_TRUE(game.tiles[47].visible) << "rack 1 is on display for player 1";
    EXPECT_FALSE(game.tiles[1].visible);
    // Slot 3 is taken, so the first free slot of rack 1 is still slot 1.
    EXPECT_EQ(firstFreeSlot(game, 1), 1);
    EXPECT_EQ(rackCount(game, 1), 1);

    // The tile leaves its rack slot when it is laid. The centre shows the K's value of 10 as it
    // stands, with no letter multiplier.
    moveToSquare(game, 47, CentreSquare);
    EXPECT_EQ(tileInSlot(game, 1, 3), NoTile);
    EXPECT_EQ(tileOnSquare(game, CentreSquare), 47);
    EXPECT_EQ(squareValue(game, CentreSquare), 10);

    // Returning the tile clears the square's occupant and value and brings the bag back to 101.
    returnToBag(game, 47);
    EXPECT_EQ(tileOnSquare(game, CentreSquare), NoTile);
    EXPECT_EQ(squareValue(game, CentreSquare), 0);
    EXPECT_TRUE(inBag(game, 47));
    EXPECT_EQ(bagCount(game), 101);
}

TEST(GameStateModel, RackTextIsInTileOrderWithBlanksAsTheirLetter)
{
    GameState game = newGameState(GameMode::Training, QStringLiteral("Paul"), QString(), 1);
    moveToSlot(game, 101, 1, 1);
    moveToSlot(game, 17, 1, 2);
    moveToSlot(game, 1, 1, 7);
    // The rack text follows tile numbers, not slot order: A (tile 1) in slot 7 comes before E
    // (tile 17) in slot 2, and the blank (tile 101) comes last.
    EXPECT_EQ(rackText(game, 1), QStringLiteral("AE?"));

    game.tiles[101].assignedLetter = 'S';
    moveToSquare(game, 101, CentreSquare);
    // lettersOf reads a blank as its assigned letter, here S.
    EXPECT_EQ(lettersOf(game, {101, 17}), QStringLiteral("SE"));
    EXPECT_EQ(squareValue(game, CentreSquare), 0) << "a blank scores nothing whatever it reads as";
}

TEST(GameStateModel, RackOfCurrentPlayerFollowsTheMode)
{
    GameState classic = newGameState(GameMode::Classic, QStringLiteral("A"), QStringLiteral("B"), 2);
    EXPECT_EQ(rackOfCurrentPlayer(classic), 2);
    classic.currentPlayer = 1;
    EXPECT_EQ(rackOfCurrentPlayer(classic), 1);
    // A Duplicate game built with leader 2 still uses rack 1.
    const GameState duplicate = newGameState(GameMode::Duplicate, QStringLiteral("A"), QStringLiteral("B"), 2);
    EXPECT_EQ(rackOfCurrentPlayer(duplicate), 1);
}
