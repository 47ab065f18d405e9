/*
 * Lets "New game" bring back the start dialog over the old main window before that window closes.
 */
#include "game/new_game.h"

#include "game/game_view.h"
#include "game/program.h"
#include "game/shell_view.h"
#include "game/view_updates.h"

namespace vorbix {

void newGame(Program& program)
{
    moveFocusToSink(program);
    if (program.shell) program.shell->showStartDialog();
    // The flag is set before closeWindow runs, so the closing window sees that the start dialog is
    // back.
    program.startDialogReopened = true;
    if (program.view) program.view->closeWindow();
}

}  // namespace vorbix
