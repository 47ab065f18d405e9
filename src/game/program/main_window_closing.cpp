/*
 * Decides what closing the main window does. closeMainWindow keeps the computer's turn held for
 * the whole closing and writes the settings first, whatever follows. A start dialog reopened by
 * "New game" lets the window go at once with the history cleared; otherwise unsaved changes lead
 * to a Yes/No/Cancel save offer, and a game without them to a plain quit confirmation.
 */
#include "game/program/main_window_closing.h"

#include <QCoreApplication>

#include "game/files/history.h"
#include "game/files/saved_games.h"
#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "platform/platform.h"
#include "storage/settings.h"

namespace vorbix {

namespace {

CloseOutcome offerToSave(Program& program)
{
    const MessageAnswer answer =
        program.platform.showMessage({QCoreApplication::translate("MainWindowClosing", "Do you want to save ?      "),
                                      QStringLiteral("Vorbix"), MessageIcon::Question, MessageButtons::YesNoCancel});
    // Cancel keeps the window; No ends the program without saving.
    if (answer == MessageAnswer::Cancel) return CloseOutcome::KeepWindow;
    if (answer == MessageAnswer::No) return CloseOutcome::EndProgram;
    // A save that failed keeps the window like a cancelled one: the game is not in any file.
    if (saveGame(program)) return CloseOutcome::EndProgram;
    program.display.saveCancelled = false;
    return CloseOutcome::KeepWindow;
}

}  // namespace

void writeSettingsOnClose(Program& program)
{
    // A failed write only warns with a message box; the caller goes on closing either way.
    if (writeSettings(program.settings, program.settingsPath())) return;
    program.platform.showMessage(
        {QCoreApplication::translate("MainWindowClosing", "The file ''Option.ret'' can not be written."),
         QStringLiteral("Vorbix"), MessageIcon::Warning, MessageButtons::Ok});
}

CloseOutcome closeMainWindow(Program& program)
{
    const ComputerTurnHold hold(program);
    writeSettingsOnClose(program);
    // Set by newGame before it closes the window, so this path asks no question.
    if (program.startDialogReopened) {
        clearHistory(program);
        // The turn number is reset only when a game exists.
        if (program.game) program.game->turnNumber = 0;
        return CloseOutcome::CloseWindow;
    }
    if (program.game && program.game->unsavedChanges) return offerToSave(program);
    const MessageAnswer answer =
        program.platform.showMessage({QCoreApplication::translate("MainWindowClosing", "Quit the game ?"), QString(),
                                      MessageIcon::Question, MessageButtons::OkCancel});
    // Any answer but Ok keeps the window open.
    return answer == MessageAnswer::Ok ? CloseOutcome::EndProgram : CloseOutcome::KeepWindow;
}

}  // namespace vorbix
