/*
 * Checks passing a turn in a classic game. The pass first asks in an Ok/Cancel box, and Cancel
 * leaves the game equal to a snapshot. Ok returns the laid tiles to the rack, writes a history
 * line, hands play and the rack display to the other player, and restarts the turn clock after a
 * delay. The turn number rises only when play comes back to the leader.
 */
#include <gtest/gtest.h>

#include "game/turns/pass_and_exchange.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

TEST(PassTurn, CancelChangesNothing)
{
    GameFixture f;
    f.start(GameMode::Classic, 1);
    f.setRack(1, "ON");
    lay(f, "ON", "H7");
    // A full copy of the state, compared with the game after Cancel.
    const GameState before = f.game();
    f.platform.queueAnswer(MessageAnswer::Cancel);
    passTurn(f.program);

    const ShownBox& question = lastBox(f);
    EXPECT_EQ(question.text,
              QStringLiteral("Warning : if you skip your turn, you pass      \r\nthe deal and do not earn any point."));
    EXPECT_EQ(question.title, QStringLiteral("Vorbix"));
    EXPECT_EQ(question.icon, MessageIcon::Information);
    EXPECT_EQ(question.buttons, MessageButtons::OkCancel);
    EXPECT_EQ(question.defaultButton, 1);
    EXPECT_EQ(f.game(), before);
}

TEST(PassTurn, TheTurnPassesWithTheTilesBackOnTheRackAndALineInTheHistory)
{
    GameFixture f;
    f.start(GameMode::Classic, 1);
    f.setRack(1, "ON");
    lay(f, "ON", "H7");
    f.platform.queueAnswer(MessageAnswer::Ok);
    passTurn(f.program);

    const GameState& game = f.game();
    EXPECT_EQ(rackText(game, 1), QStringLiteral("NO"));
    EXPECT_EQ(tileOnSquare(game, CentreSquare), NoTile);
    EXPECT_EQ(game.history, QStringList{QStringLiteral(" 01  Anne : skip the turn.")});
    EXPECT_EQ(game.currentPlayer, 2);
    EXPECT_EQ(game.turnNumber, 1) << "Bob, who moves next, is not the leader";
    EXPECT_EQ(f.program.display.infoLine, QStringLiteral("\r\nBob play."));
    EXPECT_FALSE(f.program.display.rackShown[1]);
    EXPECT_TRUE(f.program.display.rackShown[2]);
    EXPECT_FALSE(game.tiles[tileInSlot(game, 1, 1)].visible);
    EXPECT_TRUE(game.tiles[tileInSlot(game, 2, 1)].visible);
    EXPECT_EQ(game.player1.score, 0);
    EXPECT_FALSE(game.turnClockRunning);
    f.platform.advance(1100);
    EXPECT_TRUE(game.turnClockRunning);
    EXPECT_EQ(rackCount(game, 1), 2) << "a pass refills nothing";

    // A second pass, by the other player, gives play back to player 1 and raises the turn number
    // to 2. Its history line still carries 01, the number of the turn being passed.
    f.platform.queueAnswer(MessageAnswer::Ok);
    passTurn(f.program);
    EXPECT_EQ(game.turnNumber, 2) << "the leader moves next";
    EXPECT_EQ(game.history.last(), QStringLiteral(" 01  Bob : skip the turn."));
    EXPECT_EQ(game.currentPlayer, 1);
}
