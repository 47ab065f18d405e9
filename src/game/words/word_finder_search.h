#pragma once

#include <QString>

#include <optional>

#include "dictionary/word_finder.h"

namespace vorbix {

struct Program;

// What one search of the finder leaves.
struct FinderSearch {
    // The search text, upper-cased with its blanks' letters once a blank was given one.
    QString shownText;
    // Nothing when the search was refused (a blank without a letter, no word list).
    std::optional<FoundWords> found;
};

// "Look for": asks a letter for each of the first two blanks ("?") of the
// text, refuses without a word list, then finds the words.
FinderSearch searchWords(Program& program, const QString& typed);

// A longer text typed is refused with a warning and cut to its first nine characters.
QString cutSearchText(Program& program, const QString& typed);

}  // namespace vorbix
