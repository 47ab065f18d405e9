/*
 * Measures, cuts and pads texts by characters, counting a high surrogate followed by a low one as
 * a single character and any lone surrogate as one.
 */
#include "model/text_columns.h"

#include <algorithm>

namespace vorbix {

namespace {

// The UTF-16 units of the character that begins at a unit of the text.
qsizetype unitsOfCharacterAt(const QString& text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

}  // namespace

qsizetype characterCount(const QString& text)
{
    qsizetype characters = 0;
    for (qsizetype units = 0; units < text.size(); units += unitsOfCharacterAt(text, units)) ++characters;
    return characters;
}

QString firstCharacters(const QString& text, qsizetype count)
{
    qsizetype units = 0;
    for (qsizetype characters = 0; characters < count && units < text.size(); ++characters)
        units += unitsOfCharacterAt(text, units);
    return text.left(units);
}

QString padded(const QString& text, qsizetype width)
{
    // A text of 4 characters padded to width 11 gains 7 blanks; a longer text gains none.
    return text + QString(std::max<qsizetype>(0, width - characterCount(text)), QLatin1Char(' '));
}

}  // namespace vorbix
