#include "dictionary/word_finder.h"

#include <algorithm>
#include <bit>

#include "model/game_state.h"
#include "model/text_columns.h"

namespace vorbix {

namespace {

// How many of each letter A to Z; padded so that a copy is a few wide moves.
using LetterCounts = std::array<std::uint16_t, 32>;

// The search text as the tests of each word need it.
struct SearchLetters {
    QString text;
    LetterCounts counts{};
    // The letters the text holds at least twice, three times.
    std::uint32_t twice = 0;
    std::uint32_t thrice = 0;
    bool onlyLetters = true;
    std::vector<int> absentLetters;

    explicit SearchLetters(const QString& upper) : text(upper)
    {
        for (const QChar c : upper) {
            const unsigned letter = c.unicode() - u'A';
            if (letter >= 26) {
                onlyLetters = false;
                continue;
            }
            ++counts[letter];
            if (counts[letter] >= 2) twice |= 1u << letter;
            if (counts[letter] >= 3) thrice |= 1u << letter;
        }
        for (int letter = 0; letter < 26; ++letter)
            if (counts[letter] == 0) absentLetters.push_back(letter);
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
        if (available[static_cast<unsigned char>(c) - 'A']-- == 0) return false;
    return true;
}

// The counts of a word of letters A to Z that all stand in the text, against
// the text's. Few words hold a letter more than three times: the others are
// tested with sets of letters kept in registers.
bool fitsLetterCounts(std::string_view word, const SearchLetters& search)
{
    std::uint32_t once = 0;
    std::uint32_t twice = 0;
    std::uint32_t thrice = 0;
    std::uint32_t more = 0;
    for (const char c : word) {
        const std::uint32_t bit = 1u << (static_cast<unsigned char>(c) - 'A');
        more |= thrice & bit;
        thrice |= twice & bit;
        twice |= once & bit;
        once |= bit;
    }
    if (more != 0) return fitsCounts(word, search.counts);
    return (twice & ~search.twice) == 0 && (thrice & ~search.thrice) == 0;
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

// The bits of block k that stand for entries of the range.
std::uint64_t bitsWithin(LengthRange range, int block)
{
    const int low = std::max(range.first - block * EntriesPerBlock, 0);
    const int high = std::min(range.last - block * EntriesPerBlock, EntriesPerBlock - 1);
    return (~std::uint64_t{0} << low) & (~std::uint64_t{0} >> (EntriesPerBlock - 1 - high));
}

// Calls `visit` with each entry of the range whose letters A to Z all stand
// in the text (the only ones that can pass either test), and whether it holds
// any other character. Sixty-four words are sifted at once.
template <typename Visit>
void forEachCandidate(const WordList& list, LengthRange range, const SearchLetters& search, Visit visit)
{
    if (range.first < 1) return;
    const std::vector<LetterBlock>& blocks = list.letterBlocks();
    for (int k = range.first / EntriesPerBlock; k <= range.last / EntriesPerBlock; ++k) {
        const LetterBlock& block = blocks[static_cast<std::size_t>(k)];
        std::uint64_t excluded = 0;
        for (const int letter : search.absentLetters) excluded |= block.letters[letter];
        for (std::uint64_t candidates = ~excluded & bitsWithin(range, k); candidates != 0; candidates &= candidates - 1) {
            const int bit = std::countr_zero(candidates);
            visit(k * EntriesPerBlock + bit, (block.other >> bit & 1) != 0);
        }
    }
}

// A word of letters A to Z only is tested on its counts; any other word
// character by character.
bool fitsInto(const WordList& list, int index, bool otherCharacter, const SearchLetters& search)
{
    if (otherCharacter) return fitsCharacters(textOf(list.word(index)), search.text);
    return fitsLetterCounts(list.word(index), search);
}

bool isRearrangement(const WordList& list, int index, bool otherCharacter, const SearchLetters& search)
{
    if (otherCharacter) return sameCharacters(textOf(list.word(index)), search.text);
    const std::string_view word = list.word(index);
    return search.onlyLetters && std::ssize(word) == search.text.size() && countsOf(word) == search.counts;
}

template <bool (*test)(const WordList&, int, bool, const SearchLetters&)>
void collect(const WordList& list, int length, const SearchLetters& search, std::vector<int>& found)
{
    forEachCandidate(list, list.ranges()[length], search, [&](int index, bool otherCharacter) {
        if (test(list, index, otherCharacter, search)) found.push_back(index);
    });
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
        collect<fitsInto>(list, shorter, search, found[shorter]);
    if (length >= ShortestRangedLength && length <= LongestRangedLength)
        collect<isRearrangement>(list, length, search, found[length]);
    return found;
}

QString rackLetters(const GameState& game)
{
    const int rack = rackOfCurrentPlayer(game);
    return rackHidden(game, rack) ? QString() : rackText(game, rack);
}

bool canLookFor(const QString& text) { return characterCount(text) > 1; }

QStringList wordsOf(const WordList& list, const std::vector<int>& entries)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const int entry : entries) texts << textOf(list.word(entry));
    return texts;
}

}  // namespace vorbix
