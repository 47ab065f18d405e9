#pragma once

#include <QString>

namespace vorbix {

// The typed text with each letter that carries an accent, a cedilla, a
// diaeresis or a tilde written as the plain letter of the tiles (é → e,
// Ñ → N): the tile set has A to Z only, and the word lists hold their words
// without marks. The case is kept (a lower-case letter may stand for a
// blank); any other character stays as typed.
QString plainLetters(const QString& typed);

}  // namespace vorbix
