#pragma once

// The plain methods that the word list's fast ones replace: a list of texts
// read entry after entry, one character search after another. The benchmarks
// time them as baselines; the tests check the fast results against them.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "dictionary/word_finder.h"
#include "dictionary/word_list.h"

namespace vorbix::literal {

// Entry i of the list at index i - 1.
inline QStringList textsOf(const WordList& list)
{
    QStringList texts;
    texts.reserve(list.count());
    for (int index = 1; index <= list.count(); ++index) {
        const std::string_view word = list.word(index);
        texts << QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
    }
    return texts;
}

// Every entry compared with the word until one is equal.
inline bool isWordValid(const QStringList& words, const QString& word)
{
    for (const QString& entry : words)
        if (entry == word) return true;
    return false;
}

// Each character of the word takes the first unused equal character of the text.
inline bool fitsCharacterByCharacter(const QString& word, const QString& text)
{
    QVarLengthArray<QChar, 16> working(text.constData(), text.constData() + text.size());
    for (const QChar c : word) {
        QChar* const found = std::find(working.begin(), working.end(), c);
        if (found == working.end()) return false;
        *found = u'*';
    }
    return true;
}

inline long long sumOfSquares(const QString& text)
{
    long long sum = 0;
    for (const QChar c : text) sum += static_cast<long long>(c.unicode()) * c.unicode();
    return sum;
}

// Every letter found in the text, without using it up, and the same sum of squared codes.
inline bool passesSumOfSquares(const QString& word, const QString& text, long long textSum)
{
    for (const QChar c : word)
        if (!text.contains(c)) return false;
    return sumOfSquares(word) == textSum;
}

// The finder's search as first written: shorter lengths by character search,
// the text's own length by the sum-of-squares test.
inline FoundWords findWords(const QStringList& words, const LengthRanges& ranges, const QString& text)
{
    FoundWords found;
    const auto length = static_cast<int>(text.size());
    const int longestShorter = length < 2 ? 8 : std::min(length - 1, 8);
    for (int shorter = 2; shorter <= longestShorter; ++shorter)
        for (int index = ranges[shorter].first; index >= 1 && index <= ranges[shorter].last; ++index)
            if (fitsCharacterByCharacter(words[index - 1], text)) found[shorter].push_back(index);
    if (length < 2 || length > 9) return found;
    const long long textSum = sumOfSquares(text);
    for (int index = ranges[length].first; index >= 1 && index <= ranges[length].last; ++index)
        if (passesSumOfSquares(words[index - 1], text, textSum)) found[length].push_back(index);
    return found;
}

// The least a load can cost: the file read in one block and cut into lines.
inline std::vector<std::string_view> splitLines(const QByteArray& text, std::size_t expectedLines)
{
    std::vector<std::string_view> lines;
    lines.reserve(expectedLines);
    const char* line = text.constData();
    const char* const end = line + text.size();
    while (line < end) {
        const auto* newline = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        const char* lineEnd = newline ? newline : end;
        lines.emplace_back(line, static_cast<std::size_t>(lineEnd - line));
        line = newline ? newline + 1 : end;
    }
    return lines;
}

inline QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace vorbix::literal
