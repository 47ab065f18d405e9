#pragma once

#include <QString>

namespace vorbix {

constexpr int NameLength = 10;

// The name a player plays under: the first ten characters typed.
QString playedName(const QString& typed);

// What a name may hold: a line break, a tab, any other control character or a
// line or paragraph separator would split the one-line fields of the files and
// of the text front end, so each becomes a blank.
QString withoutControlCharacters(const QString& name);

}  // namespace vorbix
