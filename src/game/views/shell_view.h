#pragma once

namespace vorbix {

// What the core asks of the windows around the game; the Qt shell opens and
// closes them, a test records the requests.
class ShellView {
public:
    virtual ~ShellView() = default;
    // A fresh start dialog, shown without blocking.
    virtual void showStartDialog() = 0;
    // The error window with the program's error report, shown without blocking;
    // an open one is only brought forward.
    virtual void showErrorWindow() = 0;
    // The dictionary window and the word finder, shown without blocking; the
    // finder searches the letters of the rack on display.
    virtual void openDictionary() {}
    virtual void openWordFinder() {}
    // The "Best plays" window, shown without blocking; an open one is only brought forward.
    virtual void openBestPlays() {}
    // Closes the word finder, the dictionary window and the "Best plays" window when they are open.
    virtual void closeToolWindows() {}
};

}  // namespace vorbix
