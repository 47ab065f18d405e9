#pragma once

#include <QPointer>

#include <memory>

#include "ui/main_window.h"
#include "ui/start_dialog.h"

namespace vorbix {

class SplashWindow;
struct Program;

// Start-up and the road from the splash to the start dialog and the main window.
class Shell {
public:
    explicit Shell(Program& program);
    ~Shell();

    // False when the program must end at once: another copy is running.
    bool start();
    void showStartDialog();

    StartDialog* startDialog() const { return dialog; }
    MainWindow* mainWindow() const { return window; }

private:
    void finishLoading();
    void openMainWindow(const GameStart& start);

    Program& program;
    std::unique_ptr<SplashWindow> splash;
    QPointer<StartDialog> dialog;
    QPointer<MainWindow> window;
};

}  // namespace vorbix
