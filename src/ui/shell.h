#pragma once

#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <memory>

#include "game/views/shell_view.h"
#include "ui/best_plays_window.h"
#include "ui/dictionary_window.h"
#include "ui/error_window.h"
#include "ui/main_window.h"
#include "ui/start_dialog.h"
#include "ui/word_finder_window.h"

namespace vorbix {

class SplashWindow;
struct Program;

// Start-up and the road from the splash to the start dialog and the main window.
class Shell : public ShellView {
public:
    explicit Shell(Program& program);
    ~Shell() override;

    // False when the program must end at once: another copy is running.
    bool start();
    void showStartDialog() override;
    void showErrorWindow() override;
    void closeToolWindows() override;
    // The dictionary window: created at its first opening, only hidden afterwards.
    void openDictionary() override;
    // The word finder on the current player's rack, which searches at once.
    void openWordFinder() override;
    // "Best plays", beside the main window.
    void openBestPlays() override;

    StartDialog* startDialog() const { return dialog; }
    MainWindow* mainWindow() const { return window; }
    ErrorWindow* errorWindow() const { return error; }
    DictionaryWindow* dictionaryWindow() const { return dictionary.get(); }
    WordFinderWindow* wordFinderWindow() const { return finder; }
    BestPlaysWindow* bestPlaysWindow() const { return bestPlays; }
    // How the program ends at once, with nothing asked or written; tests replace it.
    void setProgramEnd(std::function<void()> end) { endProgram = std::move(end); }

private:
    void finishLoading();
    void openMainWindow(const GameStart& start);

    Program& program;
    std::unique_ptr<SplashWindow> splash;
    QPointer<StartDialog> dialog;
    QPointer<MainWindow> window;
    QPointer<ErrorWindow> error;
    std::unique_ptr<DictionaryWindow> dictionary;
    QPointer<WordFinderWindow> finder;
    QPointer<BestPlaysWindow> bestPlays;
    std::function<void()> endProgram = [] { QCoreApplication::exit(0); };
};

}  // namespace vorbix
