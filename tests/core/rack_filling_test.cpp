/*
 * Tests of fillRacks and of the racks a new game starts with, each on a fresh GameFixture whose
 * platform hands out random draws and dialog answers queued in advance and records what is shown.
 * Each test first arranges racks and bag with returnToBag, leaveInBag or setRack and queues what
 * the call will consume. It then calls fillRacks, or only starts the game, and checks racks, bag
 * count, scores, end state and which commands the display enables.
 */
#include <gtest/gtest.h>

#include "game/turns/fill_racks.h"
#include "game_fixture.h"

using namespace vorbix;
using vorbix::testing::GameFixture;

TEST(RackFilling, NewClassicGameFillsBothRacksAndShowsOnlyTheLeaders)
{
    // Runs once per leader; 3 - leader is always the other player, so 1 and 2 swap roles.
    for (int leader : {1, 2}) {
        SCOPED_TRACE(leader);
        GameFixture f;
        f.start(GameMode::Classic, leader);
        EXPECT_EQ(rackCount(f.game(), 1), 7);
        EXPECT_EQ(rackCount(f.game(), 2), 7);
        // 102 tiles in all: two racks of 7 leave 88 in the bag.
        EXPECT_EQ(bagCount(f.game()), 88);
        EXPECT_EQ(f.program.display.rackShown[leader], true);
        EXPECT_EQ(f.program.display.rackShown[3 - leader], false);
        for (int slot = 1; slot <= RackSize; ++slot) {
            EXPECT_TRUE(f.game().tiles[tileInSlot(f.game(), leader, slot)].visible);
            EXPECT_FALSE(f.game().tiles[tileInSlot(f.game(), 3 - leader, slot)].visible);
        }
        // Rack 2's letters reach the display text whichever player leads.
        EXPECT_EQ(f.program.display.rackLetters[2], rackText(f.game(), 2));
        EXPECT_EQ(f.game().leaderName, leader == 1 ? QStringLiteral("Anne") : QStringLiteral("Bob"));
        EXPECT_TRUE(f.platform.shown.back().text.endsWith(f.game().leaderName + QStringLiteral(" leads.")));
    }
}

TEST(RackFilling, DrawsOnlyTilesStillInTheBagIntoTheLowestFreeSlots)
{
    GameFixture f;
    f.start(GameMode::Training);
    returnToBag(f.game(), tileInSlot(f.game(), 1, 2));
    returnToBag(f.game(), tileInSlot(f.game(), 1, 6));
    const int onRack = tileInSlot(f.game(), 1, 1);
    const int wanted = f.tileOf('K');
    // A random value scaled by 102 picks a tile, so (onRack - 1) / 102 aims at a tile already on
    // the rack; that draw places nothing and fillRacks has to draw again.
    f.platform.queueRandom((onRack - 1) / 102.0);  // already on the rack: no tile placed
    // The extra 0.001 keeps the value past the boundary, so rounding cannot pick the tile numbered
    // just before wanted.
    f.platform.queueRandom((wanted - 1) / 102.0 + 0.001);
    fillRacks(f.program);
    // The lowest free slot, 2, takes the K; slot 6 is filled by a later draw, giving 7 tiles and
    // 102 - 7 = 95 in the bag.
    EXPECT_EQ(tileInSlot(f.game(), 1, 2), wanted);
    EXPECT_EQ(rackCount(f.game(), 1), 7);
    EXPECT_EQ(bagCount(f.game()), 95);
}

TEST(RackFilling, ExchangeIsDisabledWhenARefillLeavesSixOrFewer)
{
    struct Case {
        int inBag;
        bool exchangeStays;
    };
    // Two slots are empty, so 8 in the bag leaves 6 after the refill and exchange goes off; 9
    // leaves 7 and it stays on.
    for (const Case c : {Case{8, false}, Case{9, true}}) {
        SCOPED_TRACE(c.inBag);
        GameFixture f;
        f.start(GameMode::Training);
        returnToBag(f.game(), tileInSlot(f.game(), 1, 1));
        returnToBag(f.game(), tileInSlot(f.game(), 1, 2));
        f.leaveInBag(c.inBag);
        fillRacks(f.program);
        EXPECT_EQ(bagCount(f.game()), c.inBag - 2);
        EXPECT_EQ(f.program.display.isEnabled(GameCommand::TradeLetters), c.exchangeStays);
    }
}

TEST(RackFilling, ShortBagFillsTheLowestSlotsAndLeavesRackTwoAlone)
{
    GameFixture f;
    f.start(GameMode::Classic, 1);
    for (int slot : {1, 3, 4, 6, 7}) returnToBag(f.game(), tileInSlot(f.game(), 1, slot));
    returnToBag(f.game(), tileInSlot(f.game(), 2, 5));
    // Rack 1 has five empty slots and rack 2 one, but only 3 tiles remain: they go to slots 1, 3
    // and 4 and the bag runs out.
    f.leaveInBag(3);
    fillRacks(f.program);
    EXPECT_EQ(bagCount(f.game()), 0);
    for (int slot : {1, 3, 4}) EXPECT_NE(tileInSlot(f.game(), 1, slot), NoTile);
    for (int slot : {6, 7}) EXPECT_EQ(tileInSlot(f.game(), 1, slot), NoTile);
    EXPECT_EQ(tileInSlot(f.game(), 2, 5), NoTile) << "rack 2 is topped up only once rack 1 is full";
    EXPECT_FALSE(f.program.display.isEnabled(GameCommand::TradeLetters));
}

TEST(RackFilling, ClassicPlayerWhoPlaysOutTakesTheOtherRacksValue)
{
    GameFixture f;
    f.start(GameMode::Classic, 1);
    f.game().player1.score = 100;
    f.game().player2.score = 90;
    f.game().turnNumber = 5;
    f.setRack(1, "");
    f.setRack(2, "ETZ");
    f.leaveInBag(0);
    // Two dialogs are answered in the order queued: the first acknowledged, the second declined.
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.queueAnswer(MessageAnswer::No);
    fillRacks(f.program);
    EXPECT_EQ(f.game().endRackLetters, QStringLiteral("ETZ"));
    EXPECT_EQ(f.game().endRackValue, 12);
    // Player 1 gains rack 2's value, 100 + 12 = 112, player 2 loses it, 90 - 12 = 78, and the
    // total is 190.
    EXPECT_EQ(f.game().player1.score, 112);
    EXPECT_EQ(f.game().player2.score, 78);
    EXPECT_EQ(f.game().gameTotal, 190);
    EXPECT_EQ(f.game().endReason, 21);
    EXPECT_TRUE(f.game().gameOver);
    EXPECT_FALSE(f.program.display.isEnabled(GameCommand::SkipTurn));
    // Each of the three tiles left on rack 2 is locked once the game is over.
    for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(f.game().tiles[tileInSlot(f.game(), 2, slot)].locked);
}

TEST(RackFilling, TrainingAndDuplicateEndWhenTheRackStaysEmpty)
{
    // Only the end reason differs between the two modes.
    for (GameMode mode : {GameMode::Training, GameMode::Duplicate}) {
        GameFixture f;
        f.start(mode);
        f.setRack(1, "");
        f.leaveInBag(0);
        f.platform.queueAnswer(MessageAnswer::No);
        fillRacks(f.program);
        EXPECT_EQ(f.game().endReason, mode == GameMode::Training ? 11 : 31);
        EXPECT_TRUE(f.game().gameOver);
        EXPECT_FALSE(f.program.display.isEnabled(GameCommand::RemainingLetters));
    }
}

TEST(RackFilling, DuplicateNeverShowsRackTwoNorEnablesExchange)
{
    GameFixture f;
    f.start(GameMode::Duplicate);
    // Duplicate starts with nothing on rack 2.
    EXPECT_EQ(rackCount(f.game(), 2), 0);
    EXPECT_FALSE(f.program.display.rackShown[2]);
    EXPECT_FALSE(f.program.display.isEnabled(GameCommand::TradeLetters));
    EXPECT_FALSE(f.program.display.isEnabled(GameCommand::SkipTurn));
    EXPECT_EQ(f.program.display.infoLine, QStringLiteral("Worvane game, duplicate mode for two players."));
}
