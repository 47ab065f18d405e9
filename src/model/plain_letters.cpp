#include "model/plain_letters.h"

#include <algorithm>

#include "model/tiles.h"

namespace vorbix {

namespace {

// A letter of a tile, in either case; never the blank's mark.
bool isTileLetter(QChar c)
{
    if (c.unicode() >= 0x80) return false;
    const char upper = c.toUpper().toLatin1();
    return upper != BlankLetter &&
           std::ranges::any_of(LetterRows, [&](const LetterRow& row) { return row.letter == upper; });
}

}  // namespace

QString plainLetters(const QString& typed)
{
    // Decomposed, a letter with a mark is the plain letter followed by the
    // mark; the marks after a tile's letter go, the rest composes back as typed.
    const QString decomposed = typed.normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    bool afterTileLetter = false;
    for (const QChar c : decomposed) {
        if (afterTileLetter && c.isMark()) continue;
        plain += c;
        afterTileLetter = isTileLetter(c);
    }
    return plain.normalized(QString::NormalizationForm_C);
}

}  // namespace vorbix
