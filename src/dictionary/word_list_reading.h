#pragma once

#include <QString>

#include <variant>

#include "dictionary/word_list.h"
#include "model/error_code.h"

namespace vorbix {

struct WordListFile;

// Why a list file could not be read whole, and the words read before it stopped.
struct WordListFailure {
    ErrorCode error;
    WordList wordsRead;
};

// The whole list of a file, or the failure that stopped its reading.
std::variant<WordList, WordListFailure> readWordList(const QString& path, const WordListFile& file);

}  // namespace vorbix
