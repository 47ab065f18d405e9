/*
 * Sets up a game as the main window loads and tears it down as it closes. loadGame clears the
 * per-game state of the Program, applies the display of the mode, starts a one-second clock and
 * schedules beginGame 500 ms later. beginGame sets the leader announcement or training hint under
 * an error trap, asks for the racks to be filled, starts the turn clock and shows the window.
 * closeGame undoes this: it stops the computer's turn and both timers before dropping the game.
 * The timer and the delayed call capture the Program by reference, so closeGame must run before
 * that Program goes.
 */
#include "game/program/game_opening.h"

#include <QCoreApplication>

#include "game/program/error_trap.h"
#include "game/program/game_start.h"
#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "game/turns/fill_racks.h"
#include "game/turns/game_clock.h"
#include "game/views/game_view.h"
#include "game/views/view_updates.h"
#include "game/words/leave_values.h"
#include "game/words/word_graphs.h"
#include "model/line_break.h"
#include "platform/platform.h"

namespace vorbix {

namespace {

QString trainingHint()
{
    return QCoreApplication::translate("GameOpening",
                                       "To write a word, please take the letters from the strand to the board.");
}

}  // namespace

QString captionOf(GameMode mode)
{
    // Every caption starts with this translated prefix; only the mode's name after it differs.
    const QString prefix = QCoreApplication::translate("GameOpening", "Vorbix          - ");
    switch (mode) {
        case GameMode::Classic: return prefix + QCoreApplication::translate("GameOpening", "Classic mode");
        case GameMode::Duplicate: return prefix + QCoreApplication::translate("GameOpening", "Duplicate mode");
        // Training, and any value outside the listed cases, leaves the switch for the Training
        // caption, so a caption is returned for every input.
        case GameMode::Training: break;
    }
    return prefix + QCoreApplication::translate("GameOpening", "Training mode");
}

namespace {

GameDisplay displayAtLoad(GameMode mode)
{
    // Skip turn is enabled only in Classic, Trade letters in Classic and Training, and Remaining
    // letters in every mode; rack 1 is shown in all three.
    GameDisplay display;
    display.caption = captionOf(mode);
    display.setEnabled(GameCommand::SkipTurn, mode == GameMode::Classic);
    display.setEnabled(GameCommand::TradeLetters, mode != GameMode::Duplicate);
    display.setEnabled(GameCommand::RemainingLetters, true);
    display.rackShown[1] = true;
    if (mode == GameMode::Duplicate)
        display.infoLine = QCoreApplication::translate("GameOpening", "Worvane game, duplicate mode for two players.");
    return display;
}

void announceLeader(Program& program)
{
    GameState& game = *program.game;
    // currentPlayer holds the player drawn by playFromStartDialog, 1 or 2 in Classic.
    const QString& leader = playerOf(game, game.currentPlayer).name;
    program.platform.showMessage(
        {LineBreak + QCoreApplication::translate("GameOpening", "    After a drawing by the computer,      ") +
             LineBreak + LineBreak + QStringLiteral("    ") +
             QCoreApplication::translate("GameOpening", "%1 leads.", "after the drawing").arg(leader),
         QString(), MessageIcon::Information, MessageButtons::Ok});
    // Replaces the info line: the leader first, then the training hint on the next line.
    program.display.infoLine =
        QCoreApplication::translate("GameOpening", "%1 leads.").arg(leader) + LineBreak + trainingHint();
    // Against the computer, the players learn at once at which level it plays.
    if (const QString computer = computerTitle(game); !computer.isEmpty())
        program.display.infoLine += LineBreak + QCoreApplication::translate("GameOpening", "Against %1.").arg(computer);
    game.leaderName = leader;
}

}  // namespace

void loadGame(Program& program, const GameStart& start)
{
    ++program.gameSerial;
    // The previous game's state and turn lists are replaced before anything is scheduled that
    // could read them.
    program.game = newGameState(start.mode, start.name1, start.name2, start.currentPlayer);
    program.turnsToReview.clear();
    program.playedTurns.clear();
    program.playedTurnsKnown = true;
    program.reviewOpening.reset();
    if (start.mode == GameMode::Classic && start.computer) {
        // Only a Classic game with a level chosen gets a computer player; the level kept is the
        // one availableLevel returns.
        program.game->computer[ComputerPlayer] = availableLevel(program, *start.computer);
        // Its graph is built meanwhile, so that its first turn need not wait.
        readyWordGraph(program);
    }
    program.display = displayAtLoad(start.mode);
    program.startupPhase = false;
    // The id kept in clockTick is what closeGame stops later.
    program.clockTick = program.platform.startTimer(1000, true, [&program] { clockTick(program); });
    runLaterInGame(program, 500, [&program] { beginGame(program); });
}

void beginGame(Program& program)
{
    GameState& game = *program.game;
    // A failure while setting the info line is reported under location code 110 and the start goes
    // on: the racks are still filled and the window shown.
    runTrapped(program, QStringLiteral("110"), [&] {
        if (game.mode == GameMode::Training) program.display.infoLine = trainingHint();
        if (game.mode == GameMode::Classic) announceLeader(program);
    });
    requestFillRacks(program);
    // The turn clock runs only after the fill has been requested.
    game.turnClockRunning = true;
    refreshView(program);
    // With no view the state is still refreshed; only the showing is skipped.
    if (program.view) program.view->showWindow();
}

void closeGame(Program& program)
{
    // The computer's turn stops before the game it plays on is reset.
    stopComputerTurn(program);
    program.platform.stopTimer(program.clockTick);
    program.platform.stopTimer(program.reminderTimer);
    // Zero ids mark both timers as stopped.
    program.clockTick = 0;
    program.reminderTimer = 0;
    program.game.reset();
    program.view = nullptr;
}

}  // namespace vorbix
