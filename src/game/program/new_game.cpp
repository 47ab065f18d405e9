/*
 * Handles "New game": it offers a save when needed, brings back the start dialog and closes the
 * main window. startDialogReopened is set before closeWindow so that closeMainWindow takes its
 * no-question path. A Yes whose save fails returns early, leaving the dialog unopened and the game
 * in place.
 */
#include "game/program/new_game.h"

#include <QCoreApplication>

#include "game/files/history.h"
#include "game/files/saved_games.h"
#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "game/views/game_view.h"
#include "game/views/shell_view.h"
#include "game/views/view_updates.h"
#include "platform/platform.h"

namespace vorbix {

void newGame(Program& program)
{
    // The computer's turn is held while the player is asked and the windows change.
    const ComputerTurnHold hold(program);
    moveFocusToSink(program);
    if (program.game && program.game->unsavedChanges) {
        const MessageAnswer answer =
            program.platform.showMessage({QCoreApplication::translate("NewGame", "Do you want to save ?      "),
                                          QStringLiteral("Vorbix"), MessageIcon::Question, MessageButtons::YesNo});
        // A save that failed or was cancelled keeps the game in its window: it is in no file.
        if (answer == MessageAnswer::Yes && !saveGame(program)) return;
        // Reached after No or a successful save, so this game is no longer marked as unsaved.
        program.game->unsavedChanges = false;
    }
    if (program.shell) program.shell->showStartDialog();
    program.startDialogReopened = true;
    if (program.shell) program.shell->closeToolWindows();
    clearHistory(program);
    if (program.view) program.view->closeWindow();
}

}  // namespace vorbix
