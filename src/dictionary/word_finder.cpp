#include "dictionary/word_finder.h"

#include <algorithm>

#include "game/game_state.h"
#include "game/program.h"
#include "platform/platform.h"

namespace vorbix {

namespace {

using LetterCounts = std::array<int, 26>;

// The search text as the tests of each word need it.
struct SearchLetters {
    QString text;
    LetterCounts counts{};
    std::uint32_t mask = 0;
    bool onlyLetters = true;

    explicit SearchLetters(const QString& upper) : text(upper)
    {
        for (const QChar c : upper) {
            const unsigned letter = c.unicode() - u'A';
            if (letter < 26) {
                ++counts[letter];
                mask |= 1u << letter;
            } else {
                onlyLetters = false;
            }
        }
    }
};

LetterCounts countsOf(std::string_view word)
{
    LetterCounts counts{};
    for (const char c : word) ++counts[static_cast<unsigned char>(c) - 'A'];
    return counts;
}

bool fitsCounts(std::string_view word, LetterCounts available)
{
    for (const char c : word)
        if (--available[static_cast<unsigned char>(c) - 'A'] < 0) return false;
    return true;
}

// Each character of the word takes the first unused equal character of the text.
bool fitsCharacters(const QString& word, QString text)
{
    for (const QChar c : word) {
        const qsizetype at = text.indexOf(c);
        if (at < 0) return false;
        text[at] = u'*';
    }
    return true;
}

bool sameCharacters(QString word, QString text)
{
    std::sort(word.begin(), word.end());
    std::sort(text.begin(), text.end());
    return word == text;
}

QString textOf(std::string_view word) { return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())); }

// A word of letters A to Z only is tested on its letter mask and counts;
// any other word character by character.
bool fitsInto(const WordList& list, int index, const SearchLetters& search)
{
    const std::uint32_t mask = list.letterMask(index);
    if ((mask & ~search.mask) == 0) return fitsCounts(list.word(index), search.counts);
    return (mask & OtherCharacter) != 0 && fitsCharacters(textOf(list.word(index)), search.text);
}

bool isRearrangement(const WordList& list, int index, const SearchLetters& search)
{
    const std::uint32_t mask = list.letterMask(index);
    if (mask & OtherCharacter) return sameCharacters(textOf(list.word(index)), search.text);
    return search.onlyLetters && mask == search.mask && countsOf(list.word(index)) == search.counts;
}

template <typename Test>
void collect(const WordList& list, int length, const SearchLetters& search, Test test, std::vector<int>& found)
{
    const LengthRange range = list.ranges()[length];
    if (range.first < 1) return;
    for (int index = range.first; index <= range.last; ++index)
        if (test(list, index, search)) found.push_back(index);
}

QString messageOfBlank(const QString& answer)
{
    if (answer.isEmpty()) return QStringLiteral("You must give a letter value to the blank counter.");
    const QChar letter = answer.front().toUpper();
    if (letter < u'A' || letter > u'Z') return QStringLiteral("The '' ") + letter + QStringLiteral(" '' value is not valid.");
    return {};
}

// Replaces the first two blanks by the letters the player gives; false when
// an answer is refused.
bool giveBlankLetters(Platform& platform, QString& text, bool& changed)
{
    for (int blank = 0; blank < 2; ++blank) {
        const qsizetype at = text.indexOf(u'?');
        if (at < 0) return true;
        const QString answer = platform.askText(
            {QStringLiteral("What letters do you want to give to the blank counter ?"), QStringLiteral("Vorbix"), {}, {}});
        const QString refusal = messageOfBlank(answer);
        if (!refusal.isEmpty()) {
            platform.showMessage({refusal, QStringLiteral("Vorbix"), MessageIcon::Warning, MessageButtons::Ok});
            return false;
        }
        text[at] = answer.front().toUpper();
        changed = true;
    }
    return true;
}

}  // namespace

FoundWords findWords(const WordList& list, const QString& text)
{
    const SearchLetters search(text);
    const auto length = static_cast<int>(text.size());
    const int longestShorter = length < ShortestRangedLength ? LongestRangedLength - 1
                                                             : std::min(length - 1, LongestRangedLength - 1);
    FoundWords found;
    for (int shorter = ShortestRangedLength; shorter <= longestShorter; ++shorter)
        collect(list, shorter, search, fitsInto, found[shorter]);
    if (length >= ShortestRangedLength && length <= LongestRangedLength)
        collect(list, length, search, isRearrangement, found[length]);
    return found;
}

FinderSearch searchWords(Program& program, const QString& typed)
{
    QString upper = typed.toUpper();
    bool changed = false;
    const bool lettersGiven = giveBlankLetters(program.platform, upper, changed);
    FinderSearch search{changed ? upper : typed, std::nullopt};
    if (!lettersGiven) return search;
    if (program.wordListMissing) {
        program.platform.showMessage({QStringLiteral("The dictionary can not be loaded."), QStringLiteral("Vorbix"),
                                      MessageIcon::Error, MessageButtons::Ok});
        return search;
    }
    search.found = findWords(program.wordList, upper);
    return search;
}

QString rackLetters(const GameState& game) { return rackText(game, rackOfCurrentPlayer(game)); }

}  // namespace vorbix
