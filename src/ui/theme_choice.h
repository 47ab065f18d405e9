#pragma once

#include <QPalette>

#include "model/board_theme.h"

namespace vorbix {

struct Program;

// What the desktop's palette asks for: the high-contrast look when its windows are darker
// than their text (a dark desktop) or differ from it almost as black from white (a
// high-contrast desktop); the classic look otherwise.
BoardTheme desktopTheme(const QPalette& palette);
// The look chosen in the options; while none was, the desktop's preference.
BoardTheme themeInUse(const Program& program);

}  // namespace vorbix
