#pragma once

#include <functional>

#include "game/views/game_view.h"
#include "game/views/shell_view.h"

namespace vorbix {

class TextConsole;
struct Program;

// Thrown when the program must end at once, wherever it stands.
struct ProgramEnded {};

// The main window of the text front end: the game is read back by the
// commands, so it only records what the window would do.
class TextView : public GameView {
public:
    // `close` runs the closing of the main window, as its close box would;
    // `tell` prints a step of the computer's turn.
    TextView(std::function<void()> close, std::function<void(const ComputerStep&)> tell)
        : close(std::move(close)), tell(std::move(tell))
    {
    }

    void displayChanged() override {}
    void showWindow() override { shown = true; }
    void moveFocusToSink() override {}
    void closeWindow() override { close(); }
    void computerStep(const ComputerStep& step) override { tell(step); }

    bool shown = false;

private:
    std::function<void()> close;
    std::function<void(const ComputerStep&)> tell;
};

// The windows around the game: the start dialog is a state of the session,
// the error window is printed.
class TextShell : public ShellView {
public:
    TextShell(Program& program, TextConsole& console) : program(program), console(console) {}

    void showStartDialog() override;
    // The third error window in a row ends the program.
    void showErrorWindow() override;

    bool startDialogOpen = false;

private:
    Program& program;
    TextConsole& console;
};

}  // namespace vorbix
