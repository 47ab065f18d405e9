#include "ui/shell.h"

#include <QDir>

#include "game/program.h"
#include "platform/platform.h"
#include "storage/settings.h"
#include "ui/main_window.h"
#include "ui/splash_window.h"
#include "ui/start_dialog.h"

namespace vorbix {

Shell::Shell(Program& program) : program(program) {}

Shell::~Shell() = default;

bool Shell::start()
{
    program.startupPhase = true;
    if (program.platform.anotherCopyRunning()) {
        program.platform.showMessage({QStringLiteral("You are already using the software."), QStringLiteral("Vorbix"),
                                      MessageIcon::Warning, MessageButtons::Ok});
        return false;
    }
    program.settings = readSettings(program.platform, program.settingsPath());
    splash = std::make_unique<SplashWindow>();
    splash->show();
    // Deferred so that the splash is painted before the long load.
    runLater(program.platform, 100, [this] { finishLoading(); });
    return true;
}

void Shell::finishLoading()
{
    program.startDirectory = program.directory;
    showStartDialog();
    splash.reset();
    program.windowClosed = true;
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
    dialog->close();
    program.startDialogReopened = false;
    program.windowClosed = true;
}

}  // namespace vorbix
