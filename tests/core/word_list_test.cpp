/*
 * Tests WordList::fromText and contains directly on small byte texts. The cases cover line ends,
 * short input, lines taken whole, exact matching, the empty list, and large lists in or out of
 * order. wordsOf collects entries 1 to count, so the stored words can be compared as one vector.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include <QByteArray>

#include "dictionary/word_list.h"

using namespace vorbix;

namespace {

// Two words of length 2, one of 3, then a long word without a range.
const LengthRanges SmallRanges{{{}, {}, {1, 2}, {3, 3}}};

std::vector<std::string> wordsOf(const WordList& list)
{
    std::vector<std::string> words;
    // Entries are numbered from 1 up to count.
    for (int index = 1; index <= list.count(); ++index) words.emplace_back(list.word(index));
    return words;
}

TEST(WordListText, LineEndsReadAlike)
{
    const struct {
        const char* what;
        QByteArray text;
    } rows[] = {
        {"CR LF", "AA\r\nBE\r\nSKY\r\nWATERFALLS\r\n"},
        {"LF", "AA\nBE\nSKY\nWATERFALLS\n"},
        {"mixed, last line unended", "AA\nBE\r\nSKY\nWATERFALLS"},
        {"lines past the count", "AA\r\nBE\r\nSKY\r\nWATERFALLS\r\nEXTRA\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each text holds four lines with CR LF or LF ends, an unended last line, or extra lines
        // past the count, and all of them yield the same four words.
        const std::optional<WordList> list = WordList::fromText(row.text, 4, SmallRanges);
        ASSERT_TRUE(list);
        EXPECT_EQ(wordsOf(*list), (std::vector<std::string>{"AA", "BE", "SKY", "WATERFALLS"}));
        // The ranges passed in are kept as given.
        EXPECT_EQ(list->ranges(), SmallRanges);
    }
}

TEST(WordListText, TooFewLinesGiveNothing)
{
    const struct {
        const char* what;
        QByteArray text;
    } rows[] = {
        {"empty", ""},
        {"three lines", "AA\r\nBE\r\nSKY\r\n"},
        {"three lines unended", "AA\r\nBE\r\nSKY"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Fewer lines than the count give no list, whether or not the last line is ended.
        EXPECT_FALSE(WordList::fromText(row.text, 4, SmallRanges));
    }
}

TEST(WordListText, ALineIsTakenWholeAsOneWord)
{
    const QByteArray text = "AA\r\n\r\nÉTÉ\r\na b\r\n";
    const std::optional<WordList> list = WordList::fromText(text, 4, SmallRanges);
    ASSERT_TRUE(list);
    // Lines are stored without trimming or checks: an empty line, accented bytes and an inner
    // space each become an entry, and the empty entry can be found.
    EXPECT_EQ(wordsOf(*list), (std::vector<std::string>{"AA", "", "ÉTÉ", "a b"}));
    EXPECT_TRUE(list->contains(""));
    EXPECT_TRUE(list->contains("ÉTÉ"));
}

TEST(WordListText, ContainsWholeEntriesOnly)
{
    const QByteArray text = "AB\r\nAB\r\nABC\r\nABRACADABRA\r\n";
    const std::optional<WordList> list = WordList::fromText(text, 4, SmallRanges);
    ASSERT_TRUE(list);
    const struct {
        const char* word;
        bool found;
    } rows[] = {
        {"AB", true}, {"ABC", true}, {"ABRACADABRA", true}, {"A", false},
        {"ABRA", false}, {"ABCD", false}, {"abc", false}, {"", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.word);
        // AB is listed twice and is still found; prefixes, extensions, lowercase and the empty
        // string do not match.
        EXPECT_EQ(list->contains(row.word), row.found);
    }
}

TEST(WordListText, AnEmptyListHoldsNothing)
{
    const WordList empty;
    EXPECT_EQ(empty.count(), 0);
    // A default list has no entries, so even the empty string is absent.
    EXPECT_FALSE(empty.contains(""));
    EXPECT_FALSE(empty.contains("AA"));
    EXPECT_EQ(empty.ranges(), LengthRanges{});
}

TEST(WordListText, ManyWordsAreAllFound)
{
    QByteArray text;
    constexpr int count = 20000;
    // i * 7919 gives 20000 distinct entries, each ended by CR LF, and no ranges are passed.
    for (int i = 0; i < count; ++i) text += "W" + QByteArray::number(i * 7919) + "\r\n";
    const std::optional<WordList> list = WordList::fromText(text, count, {});
    ASSERT_TRUE(list);
    for (int i = 0; i < count; ++i) ASSERT_TRUE(list->contains(("W" + QByteArray::number(i * 7919)).toStdString()));
    // W1 cannot occur, because 1 is no multiple of 7919.
    EXPECT_FALSE(list->contains("W1"));
}

// The delivered lists stand by length, then byte by byte, and are searched by
// halves; a list out of that order is hashed. Both answer alike, repeated
// words and words of every length included.
TEST(WordListText, InOrderOrNotTheListAnswersAlike)
{
    std::mt19937 random(11);
    // Lengths from 0 to 12 over six letters give empty words and many repeats.
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> letter('A', 'F');
    std::vector<std::string> words;
    for (int i = 0; i < 3000; ++i) {
        std::string word(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : word) c = static_cast<char>(letter(random));
        words.push_back(word);
    }
    const std::set<std::string> held(words.begin(), words.end());
    std::vector<std::string> ordered = words;
    // Sorts by length, then byte by byte, which is the order described above.
    std::sort(ordered.begin(), ordered.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    const auto listOf = [](const std::vector<std::string>& lines) {
        QByteArray text;
        for (const std::string& line : lines) text += QByteArray::fromStdString(line) + "\n";
        // The count equals the number of lines, so fromText cannot come back empty here.
        return *WordList::fromText(text, static_cast<int>(lines.size()), {});
    };
    const WordList inOrder = listOf(ordered);
    const WordList shuffled = listOf(words);
    for (int i = 0; i < 3000; ++i) {
        std::string guess(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : guess) c = static_cast<char>(letter(random));
        // Each round tries a fresh guess, an entry known to be held, and that entry with A
        // appended, which may or may not be held.
        for (const std::string& text : {guess, words[static_cast<std::size_t>(i)], words[static_cast<std::size_t>(i)] + "A"}) {
            SCOPED_TRACE(text);
            // held.count is 0 or 1, so both lists must agree with the set on every text.
            ASSERT_EQ(inOrder.contains(text), held.count(text) == 1);
            ASSERT_EQ(shuffled.contains(text), held.count(text) == 1);
        }
    }
}

}  // namespace
