/*
 * Runs the start of a run in two halves. beginStartUp checks for another copy and shows each
 * single-copy fault and start-up note as its own warning. It then reads the settings and the
 * chosen board theme. finishStartUp, run later, loads the word list under the busy indicator and
 * shows the start dialog. It and startDialogClosedForGame both set windowClosed for the error
 * window.
 */
#include "game/program/startup.h"

#include <QCoreApplication>

#include "game/program/program.h"
#include "game/program/settings_reading.h"
#include "game/program/single_copy_faults.h"
#include "game/views/shell_view.h"
#include "game/words/word_list_loading.h"
#include "platform/platform.h"
#include "storage/own_settings.h"
#include "storage/settings.h"
#include "storage/text_file.h"

namespace vorbix {

bool beginStartUp(Program& program)
{
    program.startupPhase = true;
    // On false nothing else is read: the settings and theme stay as they were.
    if (program.platform.anotherCopyRunning()) {
        program.platform.showMessage({QCoreApplication::translate("Startup", "You are already using the software."),
                                      QStringLiteral("Vorbix"), MessageIcon::Warning, MessageButtons::Ok});
        return false;
    }
    for (const SingleCopyFault& fault : program.platform.singleCopyFaults())
        program.platform.showMessage(
            {singleCopyFaultText(fault), QStringLiteral("Vorbix"), MessageIcon::Warning, MessageButtons::Ok});
    for (const QString& note : program.startUpNotes)
        program.platform.showMessage({note, QStringLiteral("Vorbix"), MessageIcon::Warning, MessageButtons::Ok});
    program.settings = readSettings(program.platform, program.settingsPath());
    program.chosenTheme = readBoardTheme(dataFilePath(program.directory, OwnSettingsFileName));
    return true;
}

void finishStartUp(Program& program)
{
    program.startDirectory = program.directory;
    program.platform.setBusy(true);
    loadWordList(program);
    program.platform.setBusy(false);
    // With no shell, as in tests, no dialog is shown, but the flag below is still set.
    if (program.shell) program.shell->showStartDialog();
    program.windowClosed = true;
}

void startDialogClosedForGame(Program& program)
{
    program.startDialogReopened = false;
    program.windowClosed = true;
}

}  // namespace vorbix
