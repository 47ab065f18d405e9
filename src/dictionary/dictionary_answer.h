#pragma once

#include <QString>
#include <QStringList>

namespace vorbix {

class WordList;

// The dictionary's text box holds at most this many characters.
constexpr int DictionaryWordLength = 15;

// What the dictionary window answers about a word.
struct DictionaryAnswer {
    // The word looked up, in upper case.
    QString word;
    bool valid = false;

    // The three centred lines: "The word", the word between two pairs of apostrophes, the verdict.
    QString quotedWord() const;
    QString verdict() const;
    QStringList lines() const;
};

// The answer about the typed word, looked up in upper case.
DictionaryAnswer answerFor(const WordList& list, const QString& typed);

}  // namespace vorbix
