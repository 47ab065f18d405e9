/*
 * Builds the dictionary window's answer for a typed text: it is passed through plainLetters,
 * upper-cased and looked up exactly in the list, and lines() puts the translated words around the
 * quoted result.
 */
#include "dictionary/dictionary_answer.h"

#include <QCoreApplication>

#include "dictionary/word_lookup.h"
#include "model/plain_letters.h"

namespace vorbix {

QString DictionaryAnswer::quotedWord() const { return QStringLiteral("'' ") + word + QStringLiteral(" ''"); }

QString DictionaryAnswer::verdict() const
{
    return valid ? QCoreApplication::translate("DictionaryAnswer", "is valid")
                 : QCoreApplication::translate("DictionaryAnswer", "is not valid");
}

QStringList DictionaryAnswer::lines() const
{
    return {QCoreApplication::translate("DictionaryAnswer", "The word"), quotedWord(), verdict()};
}

DictionaryAnswer answerFor(const WordList& list, const QString& typed)
{
    // Lookups are case-sensitive and the answer shows this same text, so for example "chat" is
    // looked up and shown as "CHAT".
    const QString word = plainLetters(typed).toUpper();
    return {word, isWordValid(list, word)};
}

}  // namespace vorbix
