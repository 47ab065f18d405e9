/*
 * Checks isWordValid on a WordList against literal::isWordValid, which is given the list's entries
 * as QStrings. The comparison is made on a small hand-made list, on random lists and on the French
 * list when it is present. Every case asks both functions and requires the same answer, so the
 * lookup must treat case, accents, prefixes and suffixes as the scan does.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <array>
#include <random>

#include "../../bench/literal_word_tools.h"
#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"
#include "dictionary/word_lookup.h"

using namespace vorbix;

namespace {

// Entries 1 and 2 are two-letter words and entry 3 has three letters; lengths 0 and 1 have empty
// ranges.
const LengthRanges SmallRanges{{{}, {}, {1, 2}, {3, 3}}};

WordList listOf(const QByteArray& text, int count, const LengthRanges& ranges = SmallRanges)
{
    std::optional<WordList> list = WordList::fromText(text, count, ranges);
    // fromText gives nothing when the text has fewer lines than count, and a fixture that short is
    // an error, so it throws.
    if (!list) throw std::runtime_error("fixture list too short");
    return std::move(*list);
}

TEST(IsWordValid, AnswersAsTheFullScan)
{
    // There are five entries, and the last two lie past every range: one long word and one with
    // accented letters.
    const WordList list = listOf("ZA\r\nZO\r\nZOA\r\nANTICONSTITUTIONNELLEMENT\r\nÉTÉ\r\n", 5);
    const struct {
        QString word;
        bool valid;
    } rows[] = {
        {QStringLiteral("ZOA"), true},
        {QStringLiteral("ANTICONSTITUTIONNELLEMENT"), true},
        {QStringLiteral("ANTICONSTITUTION"), false},
        {QStringLiteral("Z"), false},
        {QStringLiteral("zoa"), false},
        {QStringLiteral("ZOAS"), false},
        {QStringLiteral("ÉTÉ"), true},
        {QStringLiteral("ETE"), false},
        {QString(), false},
    };
    const QStringList literalWords = literal::textsOf(list);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.word.toStdString());
        // Each row must get the same answer from the lookup and from the scan; unaccented ETE and
        // lowercase zoa must not match their stored forms.
        EXPECT_EQ(isWordValid(list, row.word), row.valid);
        EXPECT_EQ(literal::isWordValid(literalWords, row.word), row.valid);
    }
}

// Short words over a few letters, so that random guesses are often present.
QByteArray randomListText(std::mt19937& random, int count)
{
    std::uniform_int_distribution<int> length(1, 6);
    // Four letters, one of them multibyte, and lengths of 1 to 6 keep the space small so guesses
    // often hit; lines where i is a multiple of 3 end with a bare LF.
    std::uniform_int_distribution<int> letter(0, 3);
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        const int size = length(random);
        for (int j = 0; j < size; ++j) text += std::array{"A", "B", "C", "É"}[static_cast<std::size_t>(letter(random))];
        text += i % 3 ? "\r\n" : "\n";
    }
    return text;
}

TEST(IsWordValid, AgreesWithTheLiteralScanOnRandomLists)
{
    // A fixed seed makes the random lists the same on every run.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const WordList list = listOf(randomListText(random, 300), 300);
        const QStringList literalWords = literal::textsOf(list);
        // The guesses come from a second random list read the same way, so they have the same
        // shape as the entries.
        const QStringList guesses = literal::textsOf(listOf(randomListText(random, 300), 300));
        for (const QString& guess : guesses) ASSERT_EQ(isWordValid(list, guess), literal::isWordValid(literalWords, guess)) << guess.toStdString();
    }
}

TEST(IsWordValid, AgreesWithTheLiteralScanOnTheFrenchList)
{
    const WordListFile& french = WordListFiles[1];
    const QString path = QStringLiteral(VORBIX_DATA "/") + QString::fromLatin1(french.fileName);
    if (!QFile::exists(path)) GTEST_SKIP() << "no French list in data/";
    auto read = readWordList(path, french);
    ASSERT_TRUE(std::holds_alternative<WordList>(read));
    const WordList& list = std::get<WordList>(read);
    const QStringList literalWords = literal::textsOf(list);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> entry(1, list.count());
    for (int i = 0; i < 40; ++i) {
        const QString word = literalWords[entry(random) - 1];
        // Each sampled word is tried whole, without its last character, with S appended, and in
        // lowercase.
        for (const QString& guess : {word, word.chopped(1), word + u'S', word.toLower()})
            ASSERT_EQ(isWordValid(list, guess), literal::isWordValid(literalWords, guess)) << guess.toStdString();
    }
}

}  // namespace
