#pragma once

#include <QString>

namespace vorbix {

class WordList;

// True when an entry of the list is exactly the word: case-sensitive, whole
// texts, words of ten letters and more included.
bool isWordValid(const WordList& list, const QString& word);

}  // namespace vorbix
