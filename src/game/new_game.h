#pragma once

namespace vorbix {

struct Program;

// "New game": the start dialog comes back and the main window closes
// without a further question.
void newGame(Program& program);

}  // namespace vorbix
