#pragma once

#include <QString>

namespace vorbix {

struct Program;

inline const QString SavedGameFilter = QStringLiteral("Worvane (*.par)|*.par|");

// "Save game": asks for a file and writes the game into it; sets the
// display's saveCancelled when the player cancels the dialog. True only when
// the game is in the file, so that nobody drops a game whose save failed.
bool saveGame(Program& program);
// "Open a saved game": replaces the game in progress by a stored one, only
// once the whole file has been read and found sound.
void openGame(Program& program);
// "Delete": deletes a saved game after a confirmation.
void deleteSavedGame(Program& program);
// Opens a saved game with the program the desktop associates with it.
void showSavedGameAsText(Program& program);

}  // namespace vorbix
