#pragma once

#include <QString>

namespace vorbix {

constexpr int NameLength = 10;

// The first characters of a text, never half of one.
QString firstCharacters(const QString& text, int count);

// The name a player plays under: the first ten characters typed.
QString playedName(const QString& typed);

}  // namespace vorbix
