/*
 * Checks how tiles move between rack slots and board squares: drops that are refused, the marks,
 * commands and hint a drop sets, the blank's letter prompt, the return of all laid tiles to the
 * rack of the player to move, and the box listing the bag's letters. Each test starts its own
 * GameFixture, sets a rack and calls the placement functions directly, then reads the game state,
 * the display and the boxes the platform recorded.
 */
#include <gtest/gtest.h>

#include "game/turns/placement.h"
#include "game_fixture.h"

using namespace vorbix;
using vorbix::testing::GameFixture;

namespace {

// Shown for each refused blank letter, after the quoted input when there was any.
const QString WrongLetter = QStringLiteral("Wrong letter-typing. Please try again.");

}  // namespace

TEST(TilePlacement, DropOnAnOccupiedSquareOrHiddenRackChangesNothing)
{
    GameFixture f;
    f.start(GameMode::Classic, 1);
    f.setRack(1, "ABCDEFG");
    const int first = tileInSlot(f.game(), 1, 1);
    const int second = tileInSlot(f.game(), 1, 2);
    ASSERT_TRUE(dropOnSquare(f.program, first, CentreSquare));
    // A second tile on a taken square is refused and stays in its slot.
    EXPECT_FALSE(dropOnSquare(f.program, second, CentreSquare));
    EXPECT_EQ(tileInSlot(f.game(), 1, 2), second);
    EXPECT_EQ(tileOnSquare(f.game(), CentreSquare), first);
    EXPECT_FALSE(dropOnSlot(f.program, first, 2, 1)) << "rack 2 is hidden while player 1 moves";
    EXPECT_FALSE(dropOnSlot(f.program, second, 1, 3)) << "slot 3 holds a tile";
    const int hidden = tileInSlot(f.game(), 2, 1);
    EXPECT_FALSE(dropOnSquare(f.program, hidden, 1)) << "the other player's tiles cannot be picked up";
}

TEST(TilePlacement, DropOnSquareMarksTheTileAndSetsCommandsAndHint)
{
    GameFixture f;
    f.start(GameMode::Training);
    f.setRack(1, "K");
    // Enabled first, so that the drop turning it off can be seen.
    f.program.display.setEnabled(GameCommand::SaveGame, true);
    const int tile = tileInSlot(f.game(), 1, 1);
    ASSERT_TRUE(dropOnSquare(f.program, tile, 21));
    // Square 21 is marked as a triple letter square while the tile sits on it, and the square's
    // value is the tile's own.
    EXPECT_EQ(f.program.display.tileMark[tile], SquareKind::TripleLetter);
    EXPECT_EQ(f.program.display.infoLine, QStringLiteral("Once your word is placed on the board, click on ''Count the points''"));
    EXPECT_TRUE(f.program.display.isEnabled(GameCommand::CountPoints));
    EXPECT_TRUE(f.program.display.isEnabled(GameCommand::ReturnTiles));
    EXPECT_FALSE(f.program.display.isEnabled(GameCommand::SaveGame));
    EXPECT_EQ(squareValue(f.game(), 21), TileTable[tile].value);

    // Back on its slot the tile loses its mark and the square its value.
    ASSERT_TRUE(dropOnSlot(f.program, tile, 1, 1));
    EXPECT_EQ(f.program.display.tileMark[tile], SquareKind::Plain);
    EXPECT_EQ(squareValue(f.game(), 21), 0);
}

TEST(TilePlacement, AfterTheFirstTurnTheHintIsClearedExceptInClassic)
{
    for (GameMode mode : {GameMode::Training, GameMode::Classic}) {
        GameFixture f;
        f.start(mode);
        f.setRack(1, "K");
        // After the first turn, Classic keeps the hint line as it was and Training clears it.
        f.game().firstTurnDone = true;
        f.program.display.infoLine = QStringLiteral("before");
        dropOnSquare(f.program, tileInSlot(f.game(), 1, 1), CentreSquare);
        EXPECT_EQ(f.program.display.infoLine, mode == GameMode::Classic ? QStringLiteral("before") : QString());
    }
}

TEST(TilePlacement, BlankAsksUntilOneLetterIsGiven)
{
    GameFixture f;
    f.start(GameMode::Training);
    f.setRack(1, "?");
    // Three refused answers, two letters, a digit and nothing, each followed by an Ok for its
    // error box.
    for (const char* refused : {"aA", "7", ""}) {
        f.platform.queueText(QString::fromLatin1(refused));
        f.platform.queueAnswer(MessageAnswer::Ok);
    }
    // A lower-case letter is taken and stored in upper case.
    f.platform.queueText(QStringLiteral("s"));
    ASSERT_TRUE(dropOnSquare(f.program, FirstBlank, CentreSquare));
    EXPECT_EQ(f.game().tiles[FirstBlank].assignedLetter, 'S');
    EXPECT_TRUE(f.platform.allAnswersUsed());

    std::vector<QString> messages;
    for (const ShownBox& box : f.platform.shown)
        if (box.kind == ShownBox::Kind::Message) messages.push_back(box.text);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], QStringLiteral("''aA''\r\n") + WrongLetter);
    EXPECT_EQ(messages[1], QStringLiteral("''7''\r\n") + WrongLetter);
    EXPECT_EQ(messages[2], WrongLetter);
    EXPECT_EQ(f.platform.shown.front().text, QStringLiteral("What letters do you want to give\r\nto the blank counter ?"));

    // Returned to the rack, the blank's letter is reset to ?.
    ASSERT_TRUE(dropOnSlot(f.program, FirstBlank, 1, 4));
    EXPECT_EQ(f.game().tiles[FirstBlank].assignedLetter, '?');
    EXPECT_EQ(rackText(f.game(), 1), QStringLiteral("?"));
}

TEST(TilePlacement, LettersOnTheRackReturnPlainTilesFirstThenBlanksInOrder)
{
    GameFixture f;
    f.start(GameMode::Training);
    // Blanks in slots 3 and 5; the two prompts below take x and y.
    f.setRack(1, "AB?C?DE");
    const int plain = tileInSlot(f.game(), 1, 1);
    f.platform.queueText(QStringLiteral("x"));
    f.platform.queueText(QStringLiteral("y"));
    ASSERT_TRUE(dropOnSquare(f.program, 102, 112));
    ASSERT_TRUE(dropOnSquare(f.program, 101, 113));
    ASSERT_TRUE(dropOnSquare(f.program, plain, 114));
    // Slots 1, 3 and 5 were emptied; make 3, 5 and 6 the free ones.
    dropOnSlot(f.program, tileInSlot(f.game(), 1, 6), 1, 1);

    // Free slots are filled from the left: the plain tile first into slot 3, then the blanks, 101
    // before 102, into 5 and 6, each losing its letter.
    returnTilesToRack(f.program);
    EXPECT_EQ(tileInSlot(f.game(), 1, 3), plain);
    EXPECT_EQ(tileInSlot(f.game(), 1, 5), 101);
    EXPECT_EQ(tileInSlot(f.game(), 1, 6), 102);
    EXPECT_EQ(f.game().tiles[101].assignedLetter, '?');
    EXPECT_EQ(f.game().tiles[102].assignedLetter, '?');
    EXPECT_FALSE(f.program.display.isEnabled(GameCommand::CountPoints));
    EXPECT_FALSE(f.program.display.isEnabled(GameCommand::ReturnTiles));
    for (int square : {112, 113, 114}) EXPECT_EQ(tileOnSquare(f.game(), square), NoTile);
}

TEST(TilePlacement, LettersOnTheRackGoToTheRackOfThePlayerToMove)
{
    GameFixture f;
    // Player 2 moves, so the tile goes back to rack 2 and to the slot it left, and rack 1 keeps
    // its 7.
    f.start(GameMode::Classic, 2);
    f.setRack(2, "ABCDEFG");
    const int tile = tileInSlot(f.game(), 2, 4);
    dropOnSquare(f.program, tile, CentreSquare);
    returnTilesToRack(f.program);
    EXPECT_EQ(tileInSlot(f.game(), 2, 4), tile);
    EXPECT_EQ(rackCount(f.game(), 1), 7);
}

TEST(TilePlacement, RemainingLettersListsTheBagWithItsCount)
{
    GameFixture f;
    f.start(GameMode::Classic, 1);
    f.platform.queueAnswer(MessageAnswer::Ok);
    showBagLetters(f.program);
    const ShownBox& box = f.platform.shown.back();
    EXPECT_TRUE(box.title.isEmpty());
    EXPECT_EQ(box.icon, MessageIcon::Information);
    // 88 letters in the bag: the header, then one character per letter with nothing between them.
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("88 Outdone letters: \r\n\r\n")));
    EXPECT_EQ(box.text.size(), QStringLiteral("88 Outdone letters: \r\n\r\n").size() + 88);

    // An empty bag gets its own text.
    f.leaveInBag(0);
    f.platform.queueAnswer(MessageAnswer::Ok);
    showBagLetters(f.program);
    EXPECT_EQ(f.platform.shown.back().text, QStringLiteral("No remaining letters.  \r\n\r\n"));
}
