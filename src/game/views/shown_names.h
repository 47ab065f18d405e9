#pragma once

#include <QString>

#include "model/computer_level.h"
#include "model/game_mode.h"

namespace vorbix {

// The names the files and settings keep in English, as the player reads them
// in the interface's language.
QString shownLevelName(ComputerLevel level);
// "Training", "Classic", "Duplicate", as the high scores' boxes name the modes.
QString shownModeName(GameMode mode);

}  // namespace vorbix
