#pragma once

#include <QLatin1String>

#include "platform/platform.h"

namespace vorbix {

// The file chosen in a save dialog, with the extension added to its path and
// title when the player typed none (in any case): ".par" for a saved game.
ChosenFile withExtension(ChosenFile file, QLatin1String extension);

}  // namespace vorbix
