#pragma once

#include <QString>

namespace vorbix {

constexpr int NameLength = 10;

// The first characters of a text, never half of one.
QString firstCharacters(const QString& text, int count);

// The characters of a text, a pair of UTF-16 units counting as one.
int characterCount(const QString& text);

// The name a player plays under: the first ten characters typed.
QString playedName(const QString& typed);

// What a name may hold: a line break, a tab, any other control character or a
// line or paragraph separator would split the one-line fields of the files and
// of the text front end, so each becomes a blank.
QString withoutControlCharacters(const QString& name);

}  // namespace vorbix
