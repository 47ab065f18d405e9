#pragma once

#include <functional>

#include "platform/platform.h"

namespace vorbix {

struct Program;

// Tells the main window, if there is one, to repaint from the records.
void refreshView(Program& program);
void moveFocusToSink(Program& program);

// Deferred work of the game in progress; dropped if that game has closed meanwhile.
TimerId runLaterInGame(Program& program, int intervalMs, std::function<void()> work);

}  // namespace vorbix
