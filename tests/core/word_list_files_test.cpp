/*
 * Checks each list file shipped in the data folder against its entry in WordListFiles. A fixture
 * takes the 1-based list choice as its parameter, skips when the file is absent, and maps an entry
 * index to the length that the entry's ranges assign. One test counts line ends in the raw bytes.
 * Another reads the list through readWordList and checks every entry for length, letters, order,
 * uniqueness and lookup. A last test pins where the English list's length bands begin and end.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <algorithm>
#include <set>

#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"

using namespace vorbix;

namespace {

// The lists delivered beside the program must match their tables line for line.
class DeliveredList : public ::testing::TestWithParam<int> {
protected:
    // GetParam is the 1-based list choice from 1 to 3, so 1 is subtracted to index the table;
    // choice 3 reads WordListFiles[2].
    const WordListFile& file() const { return WordListFiles[static_cast<std::size_t>(GetParam()) - 1]; }
    QString path() const { return QStringLiteral(VORBIX_DATA "/") + QString::fromLatin1(file().fileName); }

    void SetUp() override
    {
        // A missing file skips the test instead of failing it, so the suite still runs without the
        // data folder.
        if (!QFile::exists(path())) GTEST_SKIP() << "no " << file().fileName << " in data/";
    }

    // Returns the length whose range holds the 1-based index, or 0 for an entry past every range;
    // callers treat 0 as a long word of 10 letters or more.
    int lengthOf(int index) const
    {
        for (int length = ShortestRangedLength; length <= LongestRangedLength; ++length)
            if (index >= file().ranges[length].first && index <= file().ranges[length].last) return length;
        return 0;
    }
};

TEST_P(DeliveredList, HoldsExactlyItsCountOfCrLfLines)
{
    QFile source(path());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray text = source.readAll();
    ASSERT_TRUE(text.endsWith("\r\n"));
    // Both the CR LF pairs and the bare LF bytes must equal the table's count, so every line ends
    // in CR LF and no lone LF appears; the endsWith check above proves the last line is ended too.
    EXPECT_EQ(text.count("\r\n"), file().count);
    EXPECT_EQ(text.count('\n'), file().count);
}

TEST_P(DeliveredList, MatchesItsRangesSortedAndWithoutRepeats)
{
    auto read = readWordList(path(), file());
    ASSERT_TRUE(std::holds_alternative<WordList>(read));
    const WordList& list = std::get<WordList>(read);
    ASSERT_EQ(list.count(), file().count);
    std::set<std::string_view> seen;
    for (int index = 1; index <= list.count(); ++index) {
        const std::string_view word = list.word(index);
        const int length = lengthOf(index);
        if (length)
            ASSERT_EQ(word.size(), static_cast<std::size_t>(length)) << "entry " << index;
        else
            ASSERT_GE(word.size(), 10u) << "entry " << index;
        // Only the bytes A to Z pass, so lowercase or accented entries fail here.
        ASSERT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            << "entry " << index << ": " << word;
        if (index > 1) {
            const std::string_view before = list.word(index - 1);
            // Order is by length first, then byte by byte within a length; equal neighbours fail
            // this strict test, and the set below catches repeats anywhere.
            ASSERT_TRUE(before.size() < word.size() || (before.size() == word.size() && before < word))
                << "entries " << index - 1 << " and " << index;
        }
        ASSERT_TRUE(seen.insert(word).second) << word;
        // Every stored entry must also be found by contains.
        ASSERT_TRUE(list.contains(word)) << word;
    }
}

INSTANTIATE_TEST_SUITE_P(AllThree, DeliveredList, ::testing::Values(1, 2, 3));

TEST(DeliveredEnglishList, StartsWithTheTwoLetterWordsAndLongWordsStartAt25248)
{
    const WordListFile& english = WordListFiles[0];
    const QString path = QStringLiteral(VORBIX_DATA "/") + QString::fromLatin1(english.fileName);
    if (!QFile::exists(path)) GTEST_SKIP() << "no English list in data/";
    auto read = readWordList(path, english);
    ASSERT_TRUE(std::holds_alternative<WordList>(read));
    const WordList& list = std::get<WordList>(read);
    // The 41 two-letter words fill entries 1 to 41, so entry 42 opens the three-letter band, and
    // 25247 and 25248 straddle the change from nine letters to ten.
    for (int index = 1; index <= 41; ++index) EXPECT_EQ(list.word(index).size(), 2u);
    EXPECT_EQ(list.word(42).size(), 3u);
    EXPECT_EQ(list.word(25247).size(), 9u);
    EXPECT_EQ(list.word(25248).size(), 10u);
}

}  // namespace
