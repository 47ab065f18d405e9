/*
 * Checks findWords against the literal search from the bench tools, used as an oracle. Random word
 * lists with random texts, then the French list when its file is present, must give identical
 * results for every length. Before comparing, the literal search's results at the text's own
 * length are filtered down to true rearrangements of the text, and a separate test shows that this
 * filter is the one place where the two searches differ.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstring>
#include <random>

#include "../../bench/literal_word_tools.h"
#include "dictionary/word_finder.h"
#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"

using namespace vorbix;

namespace {

// The parameters are taken by value so sorting leaves the callers' strings alone; two texts are
// rearrangements when their sorted characters match.
bool isRearrangement(QString word, QString text)
{
    std::sort(word.begin(), word.end());
    std::sort(text.begin(), text.end());
    return word == text;
}

// The literal search with its full-length test mended: of the words it
// accepts there, only the rearrangements of the text remain.
FoundWords mendedLiteral(const QStringList& words, const LengthRanges& ranges, const QString& text)
{
    FoundWords found = literal::findWords(words, ranges, text);
    const auto length = static_cast<std::size_t>(text.size());
    // Only the slot of the text's own length is filtered, and only when that length has one, 2 to
    // 9; entries are numbered from 1, hence index - 1.
    if (length >= 2 && length <= 9)
        std::erase_if(found[length], [&](int index) { return !isRearrangement(words[index - 1], text); });
    return found;
}

QString randomText(std::mt19937& random, const char* letters, int longest)
{
    // The length is drawn from 0 to longest inclusive, so empty texts are searched too.
    const int size = std::uniform_int_distribution<int>(0, longest)(random);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::strlen(letters)) - 1);
    QString text;
    for (int i = 0; i < size; ++i) text += QChar::fromLatin1(letters[pick(random)]);
    return text;
}

// Words of a few letters, with a stray character now and then, in ranges of lengths 2 to 9.
std::pair<QByteArray, LengthRanges> randomList(std::mt19937& random)
{
    QByteArray text;
    LengthRanges ranges;
    int index = 0;
    for (int length = 2; length <= 9; ++length) {
        // Entries are numbered from 1, 200 per length: 1-200 for length 2, 201-400 for length 3,
        // on up to 1401-1600 for length 9.
        ranges[length] = {index + 1, index + 200};
        for (int i = 0; i < 200; ++i, ++index) {
            QString word;
            for (int j = 0; j < length; ++j) word += QChar::fromLatin1("AEINORST"[random() % 8]);
            // About one word in fifty gets one character that is not among the plain letters.
            if (random() % 50 == 0) word[static_cast<qsizetype>(random() % length)] = random() % 2 ? u'É' : u'*';
            text += word.toUtf8() + "\r\n";
        }
    }
    return {text, ranges};
}

TEST(FindWordsOracle, AgreesWithTheLiteralSearchOnRandomTexts)
{
    std::mt19937 random(11);
    for (int round = 0; round < 10; ++round) {
        auto [text, ranges] = randomList(random);
        // The count passed is the last entry of length 9, 1600, which is the total of all eight
        // ranges.
        const WordList list = *WordList::fromText(text, ranges[9].last, ranges);
        const QStringList words = literal::textsOf(list);
        for (int search = 0; search < 100; ++search) {
            const QString letters = randomText(random, "AEINORST*?É", 9);
            SCOPED_TRACE(letters.toStdString());
            // ASSERT stops the test at the first disagreement, and the trace shows the letters
            // searched.
            ASSERT_EQ(findWords(list, letters), mendedLiteral(words, ranges, letters));
        }
    }
}

TEST(FindWordsOracle, OnlyTheFullLengthTestIsMended)
{
    // NOON's letter codes squared add up to ZONA's.
    const LengthRanges ranges{{{}, {}, {}, {}, {1, 2}}};
    // Only length 4 has a range, entries 1 and 2; NOON gives 2·78²+2·79² = 24650, the same as
    // ZONA's 90²+79²+78²+65², so the literal search returns both while findWords keeps only entry
    // 2.
    const WordList list = *WordList::fromText("NOON\r\nZONA\r\n", 2, ranges);
    const QStringList words = literal::textsOf(list);
    EXPECT_EQ(literal::findWords(words, ranges, QStringLiteral("ZONA"))[4], (std::vector<int>{1, 2}));
    EXPECT_EQ(findWords(list, QStringLiteral("ZONA"))[4], (std::vector<int>{2}));
}

TEST(FindWordsOracle, AgreesWithTheLiteralSearchOnTheFrenchList)
{
    const WordListFile& french = WordListFiles[1];
    const QString path = QStringLiteral(VORBIX_DATA "/") + QString::fromLatin1(french.fileName);
    // A missing data file skips the test instead of failing it.
    if (!QFile::exists(path)) GTEST_SKIP() << "no French list in data/";
    auto read = readWordList(path, french);
    ASSERT_TRUE(std::holds_alternative<WordList>(read));
    const WordList& list = std::get<WordList>(read);
    const QStringList words = literal::textsOf(list);
    std::mt19937 random(5);
    for (int search = 0; search < 12; ++search) {
        const QString letters = randomText(random, "AAEEEIINORSTLUCDMP", 9);
        SCOPED_TRACE(letters.toStdString());
        ASSERT_EQ(findWords(list, letters), mendedLiteral(words, french.ranges, letters));
    }
}

}  // namespace
