#pragma once

#include <QString>

namespace vorbix {

constexpr int NameLength = 10;

// The name a player plays under: the first ten characters typed, never half a character.
QString playedName(const QString& typed);

}  // namespace vorbix
