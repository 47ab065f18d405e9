#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vorbix {

struct Program;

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

// "Look for": the typed word in upper case is looked up. Without a word
// list the player is told so and there is no answer.
std::optional<DictionaryAnswer> lookUpTypedWord(Program& program, const QString& typed);

}  // namespace vorbix
