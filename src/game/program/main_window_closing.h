#pragma once

namespace vorbix {

struct Program;

enum class CloseOutcome {
    EndProgram,
    KeepWindow,
    // The window goes, the program stays: "New game" has shown the start dialog.
    CloseWindow,
};

// Closing the main window: the settings are always written first, then the
// player is asked as the state of the game requires.
CloseOutcome closeMainWindow(Program& program);

// The first step of every closing: the settings file is rewritten; a failure
// is told and does not block the closing.
void writeSettingsOnClose(Program& program);

}  // namespace vorbix
