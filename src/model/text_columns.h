#pragma once

#include <QString>

namespace vorbix {

// Texts are measured in characters, not UTF-16 units: a character outside the
// basic plane counts once and is never cut in half, and the later columns of
// its line stay in place.
qsizetype characterCount(const QString& text);

// The first characters of a text, never half of one.
QString firstCharacters(const QString& text, qsizetype count);

// The text followed by blanks up to the width, in characters; a longer text stays whole.
QString padded(const QString& text, qsizetype width);

}  // namespace vorbix
