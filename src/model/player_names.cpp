/*
 * Cuts a typed name to ten characters without splitting a surrogate pair, and turns control
 * characters and line or paragraph separators into blanks one for one.
 */
#include "model/player_names.h"

#include "model/text_columns.h"

namespace vorbix {

namespace {

bool isControlCharacter(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

QString playedName(const QString& typed) { return firstCharacters(typed, NameLength); }

QString withoutControlCharacters(const QString& name)
{
    QString cleaned = name;
    for (QChar& c : cleaned)
        if (isControlCharacter(c)) c = QLatin1Char(' ');
    return cleaned;
}

}  // namespace vorbix
