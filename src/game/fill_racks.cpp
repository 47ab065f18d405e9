/*
 * Refills the racks after a turn by random draws from the bag, shows them and ends the game once a
 * rack is left empty. requestFillRacks hands fillRacks to runLaterInGame instead of running it at
 * once. fillRacks does the drawing, the display and the end check inside runTrapped under location
 * "112". After that block it disables trading in Duplicate or when the bag ran low, remembers the
 * turn start, refreshes the view and lets the computer play if its turn is due. In Classic, the
 * end of the game moves the value of the letters left on one rack to the player who played out.
 */
#include "game/fill_racks.h"

#include <QCoreApplication>

#include "game/computer_turn.h"
#include "game/end_game.h"
#include "game/error_trap.h"
#include "game/program.h"
#include "game/scoreless_end.h"
#include "game/take_back.h"
#include "game/view_updates.h"
#include "model/average.h"
#include "platform/platform.h"

namespace vorbix {

namespace {

// The bag counts as low once a draw leaves this many tiles or fewer; a low bag disables trading
// letters.
constexpr int LowBag = 6;
QString endOfGame() { return QCoreApplication::translate("FillRacks", "End of the game."); }

// Draws into the rack until it is full or the bag is empty; tells whether the bag ran low.
bool fillRack(Program& program, int rack)
{
    GameState& game = *program.game;
    bool low = false;
    while (rackCount(game, rack) < RackSize) {
        // Scales the platform's random value by TileCount and adds 1. A number that is not a tile,
        // or whose tile has already left the bag, draws nothing, and the loop tries again.
        const int tile = static_cast<int>(TileCount * program.platform.random() + 1);
        if (isTile(tile) && inBag(game, tile)) moveToSlot(game, tile, rack, firstFreeSlot(game, rack));
        const int left = bagCount(game);
        if (left <= LowBag) low = true;
        // Without this stop, a rack that cannot be filled from an empty bag would loop forever; a
        // bag already empty on entry ends the loop on its first pass.
        if (left == 0) break;
    }
    return low;
}

// The racks as a refill leaves them, with the letters the score table lists.
void showRacks(Program& program)
{
    showRackOfCurrentPlayer(program);
    for (int rack = 1; rack <= 2; ++rack) program.display.rackLetters[rack] = rackText(*program.game, rack);
}

// The player who played out takes the value of the letters left on the other rack.
void settleClassicRacks(Program& program, int emptyRack)
{
    GameState& game = *program.game;
    // The rack that did not play out pays for its letters.
    const int loserRack = emptyRack == 1 ? 2 : 1;
    game.endRackLetters.clear();
    game.endRackValue = 0;
    game.unsavedChanges = false;
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = tileInSlot(game, loserRack, slot);
        if (tile == NoTile) continue;
        game.endRackLetters += QChar::fromLatin1(letterOf(game, tile));
        game.endRackValue += TileTable[tile].value;
        // Each leftover tile is locked; its letter and value are counted on the way.
        game.tiles[tile].locked = true;
    }
    // A leftover worth 7 gives +7 to the player who played out and -7 to the other. The sum of
    // both scores, and so gameTotal, is the same as before the transfer.
    playerOf(game, emptyRack).score += game.endRackValue;
    playerOf(game, loserRack).score -= game.endRackValue;
    game.gameTotal = game.player1.score + game.player2.score;
    // The average is per turn per player: a total of 600 after 15 turns gives 600 / 15 / 2 = 20.
    game.gameAverage = formatAverage(static_cast<double>(game.gameTotal) / game.turnNumber / 2);
    program.display.infoLine = endOfGame();
    program.display.setEnabled(GameCommand::SkipTurn, false);
    game.endReason = emptyRack == 1 ? 21 : 22;
    endGame(program);
}

// In Classic, rack 1 is checked before rack 2, and when neither is empty the scoreless-end rule
// decides. In every other mode only rack 1 can end the game, with one reason code for Training and
// another for the remaining modes.
void endIfRackEmpty(Program& program)
{
    GameState& game = *program.game;
    if (game.mode == GameMode::Classic) {
        if (rackCount(game, 1) == 0)
            settleClassicRacks(program, 1);
        else if (rackCount(game, 2) == 0)
            settleClassicRacks(program, 2);
        else
            endIfScoreless(program);
        return;
    }
    if (rackCount(game, 1) != 0) return;
    program.display.infoLine = endOfGame();
    game.unsavedChanges = false;
    game.endReason = game.mode == GameMode::Training ? 11 : 31;
    endGame(program);
}

}  // namespace

void requestFillRacks(Program& program)
{
    // The lambda holds program by reference, so the Program must outlive the delayed call.
    runLaterInGame(program, 100, [&program] { fillRacks(program); });
}

void fillRacks(Program& program)
{
    GameState& game = *program.game;
    bool low = false;
    runTrapped(program, QStringLiteral("112"), [&] {
        // Square marks are reset before drawing, so the new racks start with no marked squares.
        program.display.tileMark.fill(SquareKind::Plain);
        low = fillRack(program, 1);
        // fillRack(program, 2) comes before || so that rack 2 is always drawn. Rack 2 draws only
        // when rack 1 came out full, so a bag that runs out while rack 1 draws leaves rack 2 as it
        // was.
        if (game.mode == GameMode::Classic && rackCount(game, 1) == RackSize) low = fillRack(program, 2) || low;
        showRacks(program);
        endIfRackEmpty(program);
    });
    // Duplicate never allows a trade; the other modes lose it once either rack's draw left the bag
    // low.
    if (game.mode == GameMode::Duplicate || low) program.display.setEnabled(GameCommand::TradeLetters, false);
    rememberTurnStart(program);
    refreshView(program);
    startComputerTurnIfDue(program);
}

// Only the current player's rack is marked shown, and its tiles are made visible. The other rack's
// tiles are hidden.
void showRackOfCurrentPlayer(Program& program)
{
    GameState& game = *program.game;
    for (int rack = 1; rack <= 2; ++rack) {
        const bool shown = rack == rackOfCurrentPlayer(game);
        program.display.rackShown[rack] = shown;
        for (int slot = 1; slot <= RackSize; ++slot)
            if (const int tile = tileInSlot(game, rack, slot); tile != NoTile) game.tiles[tile].visible = shown;
    }
}

}  // namespace vorbix
