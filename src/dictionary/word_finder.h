#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

#include "dictionary/word_list.h"

namespace vorbix {

struct GameState;

// For each length 2 to 9, the entries found, in list order.
using FoundWords = std::array<std::vector<int>, LongestRangedLength + 1>;

// The words that the letters of an upper-case text allow: for each length
// shorter than the text (at most 8), the words whose letters are all found
// among the text's, each letter of the text used at most once; for the
// text's own length (2 to 9), the words made of exactly the text's letters.
FoundWords findWords(const WordList& list, const QString& text);

// The letters of the current player's rack in increasing tile order; a blank
// gives its letter, "?" until it has one. None while the rack is hidden.
QString rackLetters(const GameState& game);

// The search text holds at most nine characters; "Look for" needs two.
constexpr int MaxSearchLength = 9;
bool canLookFor(const QString& text);

// The texts of the entries found, in their order.
QStringList wordsOf(const WordList& list, const std::vector<int>& entries);

}  // namespace vorbix
