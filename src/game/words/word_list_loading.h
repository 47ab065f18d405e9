#pragma once

#include <QString>

namespace vorbix {

struct Program;

// Where the traps of the load report.
inline const QString WordListLoadLocation = QStringLiteral("101");

// Loads the list of the setting wordListChoice into the program's word list.
// A list is swapped in only when it was read whole; after a failure the list
// in use stays as it was (without one, the words read before the failure are
// used), and the failure is reported to the player.
void loadWordList(Program& program);

}  // namespace vorbix
