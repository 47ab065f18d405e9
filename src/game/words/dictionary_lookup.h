#pragma once

#include <QString>

#include <optional>

#include "dictionary/dictionary_answer.h"

namespace vorbix {

struct Program;

// "Look for": the typed word in upper case is looked up. Without a word
// list the player is told so and there is no answer.
std::optional<DictionaryAnswer> lookUpTypedWord(Program& program, const QString& typed);

}  // namespace vorbix
