#include "dictionary/dictionary_answer.h"

#include "dictionary/word_lookup.h"

namespace vorbix {

QString DictionaryAnswer::quotedWord() const { return QStringLiteral("'' ") + word + QStringLiteral(" ''"); }

QString DictionaryAnswer::verdict() const { return valid ? QStringLiteral("is valid") : QStringLiteral("is not valid"); }

QStringList DictionaryAnswer::lines() const { return {QStringLiteral("The word"), quotedWord(), verdict()}; }

DictionaryAnswer answerFor(const WordList& list, const QString& typed)
{
    const QString word = typed.toUpper();
    return {word, isWordValid(list, word)};
}

}  // namespace vorbix
