#pragma once

#include <QString>

namespace vorbix {

struct Program;

// "Open GCG…": asks for a file and replays it in place of the game in
// progress, which the player may save first. A file that cannot be read, or
// a turn that is not legal here, is told with its line; the game in progress
// then stays as it was.
void importGame(Program& program);
// "Continue GCG in Training…": asks for a file and a turn, and continues the
// game in Training from the start of that turn, with the rack it had.
void continueGcgInTraining(Program& program);

// The same from that file, without the dialogs; true once the game is in place.
bool importGameFrom(Program& program, const QString& path);
bool continueInTrainingFrom(Program& program, const QString& path, int turn);

}  // namespace vorbix
