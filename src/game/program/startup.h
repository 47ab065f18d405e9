#pragma once

namespace vorbix {

struct Program;

// The start of a run, before anything is shown but the splash: false when
// another copy of the program runs (the player is told) and this one must end.
// A lock or socket that failed otherwise is said, and the start goes on.
bool beginStartUp(Program& program);

// The rest of the start, deferred so that the splash is painted first: the
// word list of the settings is loaded and the start dialog shown.
void finishStartUp(Program& program);

// The start dialog closes because a game starts from it.
void startDialogClosedForGame(Program& program);

}  // namespace vorbix
