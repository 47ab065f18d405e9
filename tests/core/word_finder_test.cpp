/*
 * Tests the dictionary search: findWords on a small fixed list, then the program-level searchWords
 * with its prompts for blanks, its warnings and its length cut. These run on a ScriptedPlatform,
 * whose queued answers reply to each box and whose record of shown boxes is checked afterwards. A
 * last test covers rackLetters, which reads the letters of the current rack.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "dictionary/word_finder.h"
#include "game/program/program.h"
#include "game/words/word_finder_search.h"
#include "platform/scripted_platform.h"

using namespace vorbix;

namespace {

// One list for every case: entries 1-5 of length 2, 6-10 of 3, 11-15 of 4, then a long word.
const LengthRanges FinderRanges{{{}, {}, {1, 5}, {6, 10}, {11, 15}}};
// Sixteen entries; ZONATION, entry 16, lies outside every range.
const char* const FinderWords[] = {
    "AA", "AB", "BB", "NO", "ZA",            // 2
    "ABA", "ABB", "NOO", "ZOA", "OAN",       // 3
    "NOON", "ZONA", "AZON", "ZOON", "NAZO",  // 4
    "ZONATION",
};

WordList finderList()
{
    QByteArray text;
    for (const char* word : FinderWords) text += QByteArray(word) + "\r\n";
    // The entry count passed is the size of the table, 16.
    return *WordList::fromText(text, static_cast<int>(std::size(FinderWords)), FinderRanges);
}

using Texts = std::vector<std::string>;

Texts textsOf(const WordList& list, const std::vector<int>& entries)
{
    Texts texts;
    // Found entries are numbered from 1; list.word turns each back into its text so comparisons
    // read as words.
    for (const int entry : entries) texts.emplace_back(list.word(entry));
    return texts;
}

TEST(FindWords, ListsWhatTheTextsLettersAllow)
{
    const WordList list = finderList();
    // Each row gives the expected words at lengths 2, 3 and 4 in entry order; for ZONA, AA needs a
    // second A, NOO a second O, and NOON a second N and O, so none of them appear.
    const struct {
        const char* text;
        Texts two, three, four;
    } rows[] = {
        // NOON has ZONA's sum of squared codes but is no rearrangement of it.
        {"ZONA", {"NO", "ZA"}, {"ZOA", "OAN"}, {"ZONA", "AZON", "NAZO"}},
        {"AAB", {"AA", "AB"}, {"ABA"}, {}},
        {"NOON", {"NO"}, {"NOO"}, {"NOON"}},
        // Longer texts use at most length 8 for shorter words.
        {"ZOONAABB", {"AA", "AB", "BB", "NO", "ZA"}, {"ABA", "ABB", "NOO", "ZOA", "OAN"},
         {"ZONA", "AZON", "ZOON", "NAZO"}},
        {"A", {}, {}, {}},
        {"", {}, {}, {}},
        // A blank left without a letter matches nothing.
        {"Z?NA", {"ZA"}, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const FoundWords found = findWords(list, QString::fromLatin1(row.text));
        EXPECT_EQ(textsOf(list, found[2]), row.two);
        EXPECT_EQ(textsOf(list, found[3]), row.three);
        EXPECT_EQ(textsOf(list, found[4]), row.four);
        // No range covers lengths 5 to 9, so those slots must stay empty.
        for (int length = 5; length <= 9; ++length) EXPECT_TRUE(found[length].empty());
    }
}

TEST(FindWords, ReadsNothingWithoutAList)
{
    // A default WordList has no entries, and every length slot comes back empty.
    const FoundWords found = findWords(WordList(), QStringLiteral("ZONA"));
    for (const auto& words : found) EXPECT_TRUE(words.empty());
}

class SearchWords : public ::testing::Test {
protected:
    // Declared before program so it is built first; QTemporaryDir deletes the folder when the
    // fixture ends.
    QTemporaryDir folder;
    ScriptedPlatform platform;
    Program program{platform, folder.path()};

    void SetUp() override { program.wordList = finderList(); }

    // Only the last box is checked, so the input boxes shown before it don't matter.
    void expectWarning(const QString& text) const
    {
        ASSERT_FALSE(platform.shown.empty());
        EXPECT_EQ(platform.shown.back().text, text);
        EXPECT_EQ(platform.shown.back().icon, MessageIcon::Warning);
        EXPECT_EQ(platform.shown.back().title, QStringLiteral("Vorbix"));
    }
};

TEST_F(SearchWords, LowerCaseFindsTheSameAndIsShownAsTyped)
{
    // The shown text keeps the case as typed, while the search matches the upper-case ZONA, and no
    // box is shown.
    const FinderSearch search = searchWords(program, QStringLiteral("zona"));
    EXPECT_EQ(search.shownText, QStringLiteral("zona"));
    ASSERT_TRUE(search.found);
    EXPECT_EQ(*search.found, findWords(program.wordList, QStringLiteral("ZONA")));
    EXPECT_TRUE(platform.shown.empty());
}

TEST_F(SearchWords, BlanksAskForTheirLetters)
{
    platform.queueText(QStringLiteral("z"));
    platform.queueText(QStringLiteral("Oxygen"));
    // The answers give the first two blanks Z and O, the first letter of Oxygen, and only two
    // input boxes appear; the text comes back upper-cased, and the third blank stays '?', matching
    // nothing, so length 3 finds ZOA and OAN.
    const FinderSearch search = searchWords(program, QStringLiteral("?n?a?"));
    EXPECT_EQ(search.shownText, QStringLiteral("ZNOA?"));
    ASSERT_TRUE(search.found);
    EXPECT_EQ(textsOf(program.wordList, (*search.found)[3]), (Texts{"ZOA", "OAN"}));
    ASSERT_EQ(platform.shown.size(), 2u);
    EXPECT_EQ(platform.shown[0].kind, ShownBox::Kind::Input);
    EXPECT_EQ(platform.shown[0].text, QStringLiteral("What letters do you want to give to the blank counter ?"));
    EXPECT_EQ(platform.shown[0].title, QStringLiteral("Vorbix"));
}

TEST_F(SearchWords, ARefusedBlankEndsTheSearch)
{
    const struct {
        const char* what;
        QString answer;
        QString message;
        QString shown;
    } rows[] = {
        {"cancelled", QString(), QStringLiteral("You must give a letter value to the blank counter."), QStringLiteral("zo?a")},
        {"a digit", QStringLiteral("7"), QStringLiteral("The '' 7 '' value is not valid."), QStringLiteral("zo?a")},
        {"a letter no tile stands for", QStringLiteral("ø"), QStringLiteral("The '' Ø '' value is not valid."),
         QStringLiteral("zo?a")},
    };
    // Each row answers the blank, then OKs the warning; nothing is found and the text stays as
    // typed, not upper-cased.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        platform.shown.clear();
        platform.queueText(row.answer);
        platform.queueAnswer(MessageAnswer::Ok);
        const FinderSearch search = searchWords(program, QStringLiteral("zo?a"));
        EXPECT_FALSE(search.found);
        EXPECT_EQ(search.shownText, row.shown);
        expectWarning(row.message);
    }
}

TEST_F(SearchWords, TheSecondBlankRefusedKeepsTheFirstLetter)
{
    platform.queueText(QStringLiteral("N"));
    platform.queueText(QString());
    platform.queueAnswer(MessageAnswer::Ok);
    // N fills the first blank and the empty answer refuses the second, so the text comes back
    // upper-cased with N kept and the second blank still '?'.
    const FinderSearch search = searchWords(program, QStringLiteral("zo??"));
    EXPECT_FALSE(search.found);
    EXPECT_EQ(search.shownText, QStringLiteral("ZON?"));
}

TEST_F(SearchWords, RefusedWithoutAList)
{
    // With the list flagged missing, a single error box is shown and nothing is found.
    program.wordListMissing = true;
    platform.queueAnswer(MessageAnswer::Ok);
    const FinderSearch search = searchWords(program, QStringLiteral("ZONA"));
    EXPECT_FALSE(search.found);
    ASSERT_EQ(platform.shown.size(), 1u);
    EXPECT_EQ(platform.shown[0].text, QStringLiteral("The dictionary can not be loaded."));
    EXPECT_EQ(platform.shown[0].icon, MessageIcon::Error);
}

TEST_F(SearchWords, CountsCharactersNotUtf16Units)
{
    // One emoji is a single character but two UTF-16 units.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_FALSE(canLookFor(emoji));
    EXPECT_TRUE(canLookFor(QStringLiteral("A") + emoji));
    platform.queueAnswer(MessageAnswer::Ok);
    // Ten emojis are cut to nine characters, not to nine UTF-16 units, and a warning is shown.
    EXPECT_EQ(cutSearchText(program, emoji.repeated(10)), emoji.repeated(9));
    expectWarning(QStringLiteral("Researching is only possible for nine-letter or shorter words."));
}

TEST(RackLetters, FollowTileOrderOfTheCurrentRack)
{
    GameState game = newGameState(GameMode::Classic, QStringLiteral("Anne"), QStringLiteral("Bob"), 1);
    // Tile 1 is an A, 17 an E, 101 and 102 the blanks.
    moveToSlot(game, 101, 1, 1);
    moveToSlot(game, 17, 1, 2);
    moveToSlot(game, 1, 1, 7);
    moveToSlot(game, 102, 2, 1);
    game.tiles[101].assignedLetter = 'K';
    EXPECT_EQ(rackLetters(game), QStringLiteral("AEK"));
    game.currentPlayer = 2;
    // Player 2's blank has no letter and reads as '?'.
    EXPECT_EQ(rackLetters(game), QStringLiteral("?"));
    game.mode = GameMode::Duplicate;
    // In Duplicate, rack 1's letters come back even with player 2 current.
    EXPECT_EQ(rackLetters(game), QStringLiteral("AEK"));
}

}  // namespace
