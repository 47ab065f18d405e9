#pragma once

#include <QString>

#include <variant>

#include "dictionary/word_list.h"
#include "model/error_code.h"

namespace vorbix {

struct WordListFile;

// The whole list of a file, or the error that stopped its reading.
std::variant<WordList, ErrorCode> readWordList(const QString& path, const WordListFile& file);

}  // namespace vorbix
