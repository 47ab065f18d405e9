#pragma once

#include <QString>

#include <variant>

#include "dictionary/word_list.h"
#include "game/error_report.h"

namespace vorbix {

struct Program;
struct WordListFile;

// Where the traps of the load report.
inline const QString WordListLoadLocation = QStringLiteral("101");

// The whole list of a file, or the error that stopped its reading.
std::variant<WordList, ErrorCode> readWordList(const QString& path, const WordListFile& file);

// Loads the list of the setting wordListChoice into the program's word list.
// A list is swapped in only when it was read whole; after a failure the list
// in use stays as it was, and the failure is reported to the player.
void loadWordList(Program& program);

}  // namespace vorbix
