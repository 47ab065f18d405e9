#pragma once

#include <QString>

namespace vorbix {

// Columns count characters, not UTF-16 units, so that a text outside the
// basic plane keeps the later columns of its line in place.
qsizetype characterCount(const QString& text);

// The text followed by blanks up to the width, in characters; a longer text stays whole.
QString padded(const QString& text, qsizetype width);

}  // namespace vorbix
