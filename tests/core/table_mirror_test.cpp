#include <gtest/gtest.h>

#include "game/network/table_mirror.h"

// A seat's game over the network, as its main window holds it from the host's table.
namespace vorbix::testing {
namespace {

Table tableOfBert()
{
    Table table;
    table.seq = 3;
    table.names = {QStringLiteral("Anne"), QStringLiteral("Bert")};
    table.scores = {16, 9};
    table.toMove = 2;
    table.turn = 2;
    table.board = {{112, 'F', false}, {113, 'R', false}, {114, 'O', true}, {115, 'S', false}, {116, 'T', false}};
    table.rack = QStringLiteral("AEZ?QE");
    table.rackCounts = {7, 6};
    table.bag = 84;
    table.history = {QStringLiteral(" 01  Anne  FROST  16")};
    return table;
}

TEST(TableMirror, ShowsTheBoardAndTheSeatsOwnRackAndSendsOnlyTheTilesLaidThisTurn)
{
    GameState game = mirrorOfTable(tableOfBert(), 2);
    EXPECT_EQ(game.mode, GameMode::Classic);
    EXPECT_EQ(game.currentPlayer, 2);
    EXPECT_EQ(game.player1.score, 16);
    EXPECT_EQ(game.historyCount, 1);
    EXPECT_EQ(slotOrderLetters(game, 2), QStringLiteral("AEZ?QE"));
    EXPECT_EQ(rackCount(game, 1), 0) << "the other rack's letters never reach this seat";
    for (int square = 112; square <= 116; ++square) {
        const int tile = tileOnSquare(game, square);
        ASSERT_NE(tile, NoTile);
        EXPECT_TRUE(game.tiles[tile].locked);
    }
    EXPECT_TRUE(isBlank(tileOnSquare(game, 114)));
    EXPECT_EQ(letterOf(game, tileOnSquare(game, 114)), 'O');

    EXPECT_TRUE(laidTilesAction(game).tiles.empty());
    // Z on I9 and the blank as A on J9, under the O of FROST.
    moveToSquare(game, tileInSlot(game, 2, 3), 129);
    const int blank = tileInSlot(game, 2, 4);
    moveToSquare(game, blank, 144);
    game.tiles[blank].assignedLetter = 'A';
    EXPECT_EQ(laidTilesAction(game).tiles, (std::vector<LaidTile>{{129, 'Z', false}, {144, 'A', true}}));
}

}  // namespace
}  // namespace vorbix::testing
