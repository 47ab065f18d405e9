#pragma once

#include <QString>

#include "model/game_mode.h"

namespace vorbix {

struct Program;
struct GameStart;

// The main window's caption for a game of that mode that has no file yet.
QString captionOf(GameMode mode);

// The main window loads: a fresh game, the display of its mode, the clock
// ticking, and the start of the game 500 ms later.
void loadGame(Program& program, const GameStart& start);

// The start of the game: the Classic leader is announced and the racks are filled.
void beginGame(Program& program);

// The main window closes: the game and its timers end.
void closeGame(Program& program);

}  // namespace vorbix
