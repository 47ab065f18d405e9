/*
 * Refills the racks after a turn and ends the game when a rack stays empty. Outside network games,
 * requestFillRacks defers fillRacks by 100 ms. fillRacks draws tiles with the platform's random
 * source, updates which rack and which tiles are visible, and ends the game if a rack stays empty.
 * It then lets the computer move if the computer is due. In Classic mode an empty rack settles the
 * other rack's value before endGame; in the other modes only rack 1 is tested.
 */
#include "game/turns/fill_racks.h"

#include <QCoreApplication>

#include "game/program/error_trap.h"
#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "game/turns/end_game.h"
#include "game/turns/scoreless_end.h"
#include "game/turns/take_back.h"
#include "game/views/view_updates.h"
#include "platform/platform.h"
#include "session/game_end.h"
#include "session/tile_draws.h"

namespace vorbix {

namespace {

QString endOfGame() { return QCoreApplication::translate("FillRacks", "End of the game."); }

// The racks as a refill leaves them, with the letters the score table lists.
void showRacks(Program& program)
{
    showRackOfCurrentPlayer(program);
    // The letter columns of both racks are refreshed, not only the mover's.
    for (int rack = 1; rack <= 2; ++rack) program.display.rackLetters[rack] = rackText(*program.game, rack);
}

// The player who played out takes the value of the letters left on the other rack.
void settleClassicRacks(Program& program, int emptyRack)
{
    settleRackPlayedOut(*program.game, emptyRack);
    program.display.infoLine = endOfGame();
    program.display.setEnabled(GameCommand::SkipTurn, false);
    endGame(program);
}

void endIfRackEmpty(Program& program)
{
    GameState& game = *program.game;
    if (game.mode == GameMode::Classic) {
        // Rack 1 is tested first, so if both racks are empty, rack 1 is the one settled. When both
        // racks hold tiles, the scoreless-turns rule decides.
        if (rackCount(game, 1) == 0)
            settleClassicRacks(program, 1);
        else if (rackCount(game, 2) == 0)
            settleClassicRacks(program, 2);
        else
            endIfScoreless(program);
        return;
    }
    // Outside Classic only rack 1 is played, so only it can end the game. 11 for Training and 31
    // otherwise are the end reasons that tellResult maps to those endings.
    if (rackCount(game, 1) != 0) return;
    program.display.infoLine = endOfGame();
    game.unsavedChanges = false;
    game.endReason = game.mode == GameMode::Training ? 11 : 31;
    endGame(program);
}

}  // namespace

void requestFillRacks(Program& program)
{
    // Over the network the racks are the host's to fill.
    if (program.network) return;
    runLaterInGame(program, 100, [&program] { fillRacks(program); });
}

void fillRacks(Program& program)
{
    GameState& game = *program.game;
    bool low = false;
    runTrapped(program, QStringLiteral("112"), [&] {
        // Every tile mark returns to Plain before the draw.
        program.display.tileMark.fill(SquareKind::Plain);
        const TileDraw draw = [&program] { return program.platform.random(); };
        low = fillRack(game, 1, draw);
        // Rack 2 is drawn only when rack 1 came out full, so a bag emptied by rack 1 leaves rack 2
        // as it was. fillRack is written before the || so that it runs even when low is already
        // true.
        if (game.mode == GameMode::Classic && rackCount(game, 1) == RackSize) low = fillRack(game, 2, draw) || low;
        showRacks(program);
        endIfRackEmpty(program);
    });
    // This runs outside the trapped part, so trading is switched off even after a failed refill.
    // Duplicate never allows trading.
    if (game.mode == GameMode::Duplicate || low) program.display.setEnabled(GameCommand::TradeLetters, false);
    rememberTurnStart(program);
    refreshView(program);
    // Runs last, so the computer sees the refilled racks and the updated display.
    startComputerTurnIfDue(program);
}

void showRackOfCurrentPlayer(Program& program)
{
    GameState& game = *program.game;
    for (int rack = 1; rack <= 2; ++rack) {
        // Each occupied slot takes the visibility of its rack.
        const bool shown = rack == rackOfCurrentPlayer(game);
        program.display.rackShown[rack] = shown;
        for (int slot = 1; slot <= RackSize; ++slot)
            if (const int tile = tileInSlot(game, rack, slot); tile != NoTile) game.tiles[tile].visible = shown;
    }
}

}  // namespace vorbix
