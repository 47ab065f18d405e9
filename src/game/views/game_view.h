#pragma once

namespace vorbix {

struct ComputerStep;

// The main window as the core sees it: it repaints from the game state and
// the display record whenever told that they changed.
class GameView {
public:
    virtual ~GameView() = default;
    virtual void displayChanged() = 0;
    // The window becomes visible if it was not yet.
    virtual void showWindow() = 0;
    // No button keeps the keyboard focus after a command.
    virtual void moveFocusToSink() = 0;
    // Closes the window; the window then asks the core whether it may.
    virtual void closeWindow() = 0;
    // A step of the computer's turn; the board shows it at the next repaint.
    virtual void computerStep(const ComputerStep&) {}
};

}  // namespace vorbix
