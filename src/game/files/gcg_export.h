#pragma once

#include <QString>

#include <optional>

#include "model/gcg_game.h"

namespace vorbix {

struct Program;
struct WordListFile;

inline const QString GcgFilter = QStringLiteral("GCG (*.gcg)|*.gcg|");

// The game of the main window as a GCG file tells it: every turn played so
// far, the racks the players may see, the review's line on each turn of a
// person once the game can be reviewed, and the ending's tiles as the end
// rule counted them. None when the turns before an opening are not known.
std::optional<GcgGame> gcgOfGame(Program& program);

// The list as the lexicon's pragma names it: its file's name without the
// extension, "vorbix1" for the English list.
QString lexiconName(const WordListFile& list);

// "Save as GCG…": asks for a file and writes the game into it.
void exportGame(Program& program);
// Writes the game into that file; a failure is told in a box. True once written.
bool exportGameTo(Program& program, const QString& path);

}  // namespace vorbix
