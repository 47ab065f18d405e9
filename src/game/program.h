#pragma once

#include <QString>

#include <optional>

#include "game/game_state.h"
#include "storage/settings.h"

namespace vorbix {

class Platform;

// The records that live for the whole run, owned in one place and passed to
// every procedure that acts on them.
struct Program {
    Program(Platform& platform, QString directory) : platform(platform), directory(std::move(directory)) {}

    Platform& platform;
    // Where the data files are: the current directory of the run.
    QString directory;
    Settings settings;
    // The game of the main window; none while no main window is open.
    std::optional<GameState> game;

    // Set from the splash until the main window loads.
    bool startupPhase = true;
    QString startDirectory;
    // Set by "New game" while the start dialog is shown over the old main window.
    bool startDialogReopened = false;
    // Set whenever a tracked secondary window closes; read by the error window.
    bool windowClosed = false;

    QString settingsPath() const;
};

}  // namespace vorbix
