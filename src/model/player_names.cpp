#include "model/player_names.h"

namespace vorbix {

namespace {

bool isControlCharacter(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The UTF-16 units of the character that begins at a unit of the text.
int unitsOfCharacterAt(const QString& text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

}  // namespace

QString firstCharacters(const QString& text, int count)
{
    qsizetype units = 0;
    for (int characters = 0; characters < count && units < text.size(); ++characters) units += unitsOfCharacterAt(text, units);
    return text.left(units);
}

int characterCount(const QString& text)
{
    int characters = 0;
    for (qsizetype units = 0; units < text.size(); units += unitsOfCharacterAt(text, units)) ++characters;
    return characters;
}

QString playedName(const QString& typed) { return firstCharacters(typed, NameLength); }

QString withoutControlCharacters(const QString& name)
{
    QString cleaned = name;
    for (QChar& c : cleaned)
        if (isControlCharacter(c)) c = QLatin1Char(' ');
    return cleaned;
}

}  // namespace vorbix
