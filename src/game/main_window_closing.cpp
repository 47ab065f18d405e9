/*
 * Decides what closing the main window does. The settings are written first in every case; then
 * the window either closes without a question, when the start dialog was reopened, or asks whether
 * to quit the program.
 */
#include "game/main_window_closing.h"

#include "game/program.h"
#include "platform/platform.h"

namespace vorbix {

namespace {

void saveSettings(Program& program)
{
    if (writeSettings(program.settings, program.settingsPath())) return;
    program.platform.showMessage({QStringLiteral("The file ''Option.ret'' can not be written."),
                                  QStringLiteral("Vorbix"), MessageIcon::Warning, MessageButtons::Ok});
}

}  // namespace

CloseOutcome closeMainWindow(Program& program)
{
    saveSettings(program);
    if (program.startDialogReopened) {
        // The game, if any, has its turnNumber set to 0 before the window closes.
        if (program.game) program.game->turnNumber = 0;
        return CloseOutcome::CloseWindow;
    }
    const MessageAnswer answer = program.platform.showMessage(
        {QStringLiteral("Quit the game ?"), QString(), MessageIcon::Question, MessageButtons::OkCancel});
    // Only Ok ends the program; Cancel or any other answer keeps the window open.
    return answer == MessageAnswer::Ok ? CloseOutcome::EndProgram : CloseOutcome::KeepWindow;
}

}  // namespace vorbix
