/*
 * Settles the scores when a game ends. When one rack is played out, the letters left on the other
 * rack are recorded and locked, and their value moves from that rack's player to the player who
 * went out. In a scoreless end, each player loses the value of their own rack and no letters are
 * recorded. Both paths then set the total, the average and the end reason, and clear
 * unsavedChanges.
 */
#include "session/game_end.h"

#include "model/average.h"
#include "model/game_state.h"

namespace vorbix {

namespace {

// The value of the letters left on the rack, its tiles locked where they stand.
int settleRack(GameState& game, int rack)
{
    int value = 0;
    // Slots are numbered 1 to RackSize; empty slots add nothing.
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = tileInSlot(game, rack, slot);
        if (tile == NoTile) continue;
        value += TileTable[tile].value;
        game.tiles[tile].locked = true;
    }
    return value;
}

void settleTotals(GameState& game)
{
    game.gameTotal = game.player1.score + game.player2.score;
    // The total is divided by the turn number and then by 2: 300 points after 10 turns give 15.
    game.gameAverage = formatAverage(static_cast<double>(game.gameTotal) / game.turnNumber / 2);
}

}  // namespace

void settleRackPlayedOut(GameState& game, int emptyRack)
{
    // Any emptyRack other than 1 makes rack 1 the loser. For example, rack 1 goes out while rack 2
    // holds tiles worth 3 and 5: player 1 gains 8 and player 2 loses 8.
    const int loserRack = emptyRack == 1 ? 2 : 1;
    game.endRackLetters.clear();
    game.endRackValue = 0;
    game.unsavedChanges = false;
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = tileInSlot(game, loserRack, slot);
        if (tile == NoTile) continue;
        game.endRackLetters += QChar::fromLatin1(letterOf(game, tile));
        game.endRackValue += TileTable[tile].value;
        game.tiles[tile].locked = true;
    }
    playerOf(game, emptyRack).score += game.endRackValue;
    playerOf(game, loserRack).score -= game.endRackValue;
    settleTotals(game);
    game.endReason = emptyRack == 1 ? FirstRackOutReason : SecondRackOutReason;
}

void settleScorelessEnd(GameState& game)
{
    // Both racks' scores go down, and nothing moves between the players.
    for (int rack = 1; rack <= 2; ++rack) playerOf(game, rack).score -= settleRack(game, rack);
    game.endRackLetters.clear();
    game.endRackValue = 0;
    game.unsavedChanges = false;
    settleTotals(game);
    game.endReason = ScorelessEndReason;
}

}  // namespace vorbix
