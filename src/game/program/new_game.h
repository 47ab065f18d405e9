#pragma once

namespace vorbix {

struct Program;

// "New game": the start dialog comes back and the main window closes
// without a further question; a save the player asked for and that was
// cancelled or failed keeps the game in progress instead.
void newGame(Program& program);

}  // namespace vorbix
