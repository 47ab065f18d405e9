#pragma once

#include <QString>

#include <optional>

#include "storage/own_settings.h"

namespace vorbix {

struct Program;

// The places of the main window and the secondary ones, kept in the game's
// own settings file from one run to the next.
std::optional<WindowPlace> rememberedPlace(const Program& program, const QString& window);
// A place that cannot be written is simply not remembered: the window opens where it would.
void rememberPlace(const Program& program, const QString& window, const WindowPlace& place);

}  // namespace vorbix
