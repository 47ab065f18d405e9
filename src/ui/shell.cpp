/*
 * Leads the program's windows from start-up onward. start shows the splash and puts the slow load
 * off by 100 ms; finishLoading completes the load and drops the splash. The start dialog's play
 * handler opens the main window and then closes the dialog. The dialog and most tool windows are
 * held by QPointer, so one deleted after closing reads as null. The dictionary alone is owned by a
 * unique_ptr and reused. The error window gets callbacks to hide, show again or rebuild the start
 * dialog, and to end the program.
 */
#include "ui/shell.h"

#include <QDir>

#include "game/program/program.h"
#include "game/program/startup.h"
#include "platform/platform.h"
#include "storage/settings.h"
#include "ui/best_plays_window.h"
#include "ui/dictionary_window.h"
#include "ui/error_window.h"
#include "ui/main_window.h"
#include "ui/splash_window.h"
#include "ui/start_dialog.h"
#include "ui/word_finder_window.h"

namespace vorbix {

// The shell registers itself on the program; the destructor unregisters it only if it is still the
// one registered.
Shell::Shell(Program& program) : program(program) { program.shell = this; }

Shell::~Shell()
{
    if (program.shell == this) program.shell = nullptr;
    // QPointer does not own its object, so these windows are deleted here by hand; deleting a null
    // one does nothing.
    delete finder.data();
    delete bestPlays.data();
    delete error.data();
}

bool Shell::start()
{
    if (!beginStartUp(program)) return false;
    splash = std::make_unique<SplashWindow>();
    splash->show();
    // Deferred so that the splash is painted before the long load.
    runLater(program.platform, 100, [this] { finishLoading(); });
    return true;
}

void Shell::finishLoading()
{
    finishStartUp(program);
    splash.reset();
}

void Shell::showStartDialog()
{
    dialog = new StartDialog(program, [this](const GameStart& start) { openMainWindow(start); });
    dialog->show();
}

void Shell::openMainWindow(const GameStart& start)
{
    window = new MainWindow(program, start);
    window->show();
    // The dialog closes only after the main window is up. If the dialog deletes itself on close,
    // as StartDialog does, dialog becomes null.
    dialog->close();
    startDialogClosedForGame(program);
}

void Shell::showErrorWindow()
{
    // A window closed by the handler that reports again is gone, though not yet deleted.
    if (!error || !error->isVisible()) {
        const auto hideStartDialog = [this] {
            if (dialog) dialog->hide();
        };
        // If the start dialog has been closed and deleted, a new one is built.
        const auto showStartDialogAgain = [this] {
            if (dialog)
                dialog->show();
            else
                showStartDialog();
        };
        error = new ErrorWindow(program, {hideStartDialog, showStartDialogAgain, [this] { endProgram(); }});
    }
    error->show();
    error->raise();
    error->activateWindow();
}

void Shell::closeToolWindows()
{
    // Only an open window is closed: closing counts as the player's closing.
    if (finder && finder->isVisible()) finder->close();
    if (dictionary && dictionary->isVisible()) dictionary->close();
    if (bestPlays && bestPlays->isVisible()) bestPlays->close();
}

void Shell::openDictionary()
{
    if (!dictionary) dictionary = std::make_unique<DictionaryWindow>(program);
    dictionary->show();
    dictionary->raise();
    dictionary->activateWindow();
}

void Shell::openWordFinder()
{
    // A closed finder is replaced by a new one placed from the main window's position, or from the
    // origin when there is no main window.
    if (!finder || !finder->isVisible()) finder = new WordFinderWindow(program, window ? window->pos() : QPoint());
    finder->show();
    finder->raise();
    finder->activateWindow();
    // This runs at every opening, including when an existing window is reused.
    finder->refillAndSearch();
}

void Shell::openBestPlays()
{
    if (!bestPlays || !bestPlays->isVisible())
        bestPlays = new BestPlaysWindow(program);
    // A minimized window is restored before it is raised.
    if (bestPlays->isMinimized()) bestPlays->showNormal();
    bestPlays->show();
    bestPlays->raise();
    bestPlays->activateWindow();
}

}  // namespace vorbix
