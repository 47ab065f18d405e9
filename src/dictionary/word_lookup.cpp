/*
 * Checks a QString word against a WordList by turning it into UTF-8 bytes, as the list stores
 * them.
 */
#include "dictionary/word_lookup.h"

#include <QByteArray>

#include "dictionary/word_list.h"

namespace vorbix {

bool isWordValid(const WordList& list, const QString& word)
{
    const QByteArray text = word.toUtf8();
    return list.contains({text.constData(), static_cast<std::size_t>(text.size())});
}

}  // namespace vorbix
