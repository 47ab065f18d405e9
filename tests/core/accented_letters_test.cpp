#include <gtest/gtest.h>

#include <functional>

#include "dictionary/word_list.h"
#include "game/turns/placement.h"
#include "game/turns/typed_play.h"
#include "game/words/dictionary_lookup.h"
#include "game/words/word_finder_search.h"
#include "game_fixture.h"
#include "model/plain_letters.h"

using namespace vorbix;
using vorbix::testing::GameFixture;

TEST(PlainLetters, MarkedLettersBecomeTheTilesLettersAndTheRestStays)
{
    const struct {
        const char* typed;
        const char* plain;
    } cases[] = {
        {"\xC3\x89T\xC3\x89", "ETE"},                        // ÉTÉ
        {"\xC3\xA9t\xC3\xA9", "ete"},                        // été: the case stays, for a blank
        {"\xC3\x88\xC3\x8A\xC3\x8B\xC3\xA8\xC3\xAA\xC3\xAB", "EEEeee"},  // ÈÊËèêë
        {"\xC3\x87\xC3\xA7", "Cc"},                          // Çç
        {"\xC3\x91\xC3\xB1", "Nn"},                          // Ññ
        {"\xC3\x9C\xC3\x8F\xC3\x82\xC3\x94\xC3\x85", "UIAOA"},  // ÜÏÂÔÅ
        {"E\xCC\x81T\xCC\x81", "ET"},                        // marks typed apart from their letter
        {"CAT", "CAT"},
        {"?a", "?a"},
        // No plain letter of the tiles: kept as typed, to be refused as such.
        {"\xC5\x92\xC3\x9F\xC3\x98", "\xC5\x92\xC3\x9F\xC3\x98"},  // Œß Ø
        {"\xD0\xB9\xCE\xAC", "\xD0\xB9\xCE\xAC"},                  // й ά: marks on letters of no tile
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(plainLetters(QString::fromUtf8(c.typed)), QString::fromUtf8(c.plain));
    }
}

namespace {

// Two-letter words, in order: "A" and each plain letter typed below.
const LengthRanges Ranges{{{}, {}, {1, 5}}};

struct Typing : GameFixture {
    Typing()
    {
        program.wordList = *WordList::fromText("AC\r\nAE\r\nAI\r\nAN\r\nAU\r\n", 5, Ranges);
        start(GameMode::Training);
        setRack(rackOfCurrentPlayer(game()), "ECNUIA?");
    }

    int rackTile(char letter) const
    {
        const int rack = rackOfCurrentPlayer(*program.game);
        for (int slot = 1; slot <= RackSize; ++slot)
            if (const int tile = tileInSlot(*program.game, rack, slot); tile != NoTile && TileTable[tile].letter == letter)
                return tile;
        return NoTile;
    }

    // The letter on the square and whether a blank stands for it; "." when empty.
    QString laidOn(int square) const
    {
        const int tile = tileOnSquare(*program.game, square);
        if (tile == NoTile) return QStringLiteral(".");
        const QChar letter = QChar::fromLatin1(letterOf(*program.game, tile));
        return isBlank(tile) ? letter.toLower() : letter;
    }
};

constexpr int Centre = 113;

}  // namespace

TEST(AccentedLetters, StandForThePlainLetterWhereverTheyAreTyped)
{
    const struct {
        const char* typed;
        char plain;
    } letters[] = {
        {"\xC3\x89", 'E'}, {"\xC3\xA9", 'e'}, {"\xC3\x88", 'E'}, {"\xC3\xAA", 'e'}, {"\xC3\x8B", 'E'},
        {"\xC3\x87", 'C'}, {"\xC3\xA7", 'c'}, {"\xC3\x91", 'N'}, {"\xC3\xB1", 'n'}, {"\xC3\xBC", 'u'},
        {"\xC3\x8F", 'I'},
    };
    // Each place checks that the typed letter did what its plain letter does.
    const struct {
        const char* where;
        std::function<void(Typing&, const QString&, QChar)> check;
    } places[] = {
        {"the board's keys",
         [](Typing& f, const QString& typed, QChar plain) {
             pointCursorAt(f.program, Centre);
             EXPECT_TRUE(typeLetter(f.program, typed)) << f.program.display.infoLine.toStdString();
             // A key lays the rack's tile of its letter, in either case.
             EXPECT_EQ(f.laidOn(Centre), QString(plain.toUpper()));
         }},
        {"play",
         [](Typing& f, const QString& typed, QChar plain) {
             EXPECT_FALSE(layWord(f.program, QStringLiteral("A") + typed, Centre, false));
             // A lower-case letter of a whole word is laid with a blank.
             EXPECT_EQ(f.laidOn(Centre + 1), QString(plain));
         }},
        {"the dictionary",
         [](Typing& f, const QString& typed, QChar plain) {
             const std::optional<DictionaryAnswer> answer = lookUpTypedWord(f.program, QStringLiteral("A") + typed);
             ASSERT_TRUE(answer);
             EXPECT_TRUE(answer->valid);
             EXPECT_EQ(answer->word, QStringLiteral("A") + plain.toUpper());
         }},
        {"the word finder",
         [](Typing& f, const QString& typed, QChar plain) {
             const FinderSearch search = searchWords(f.program, QStringLiteral("A") + typed);
             ASSERT_TRUE(search.found);
             ASSERT_EQ((*search.found)[2].size(), 1u);
             EXPECT_EQ(QString::fromLatin1(f.program.wordList.word((*search.found)[2][0])),
                       QStringLiteral("A") + plain.toUpper());
         }},
        {"a blank's letter in the word finder",
         [](Typing& f, const QString& typed, QChar plain) {
             f.platform.queueText(typed);
             const FinderSearch search = searchWords(f.program, QStringLiteral("A?"));
             ASSERT_TRUE(search.found);
             EXPECT_EQ(search.shownText, QStringLiteral("A") + plain.toUpper());
         }},
        {"a blank's letter on the board",
         [](Typing& f, const QString& typed, QChar plain) {
             f.platform.queueText(typed);
             EXPECT_TRUE(dropOnSquare(f.program, f.rackTile(BlankLetter), Centre));
             EXPECT_EQ(f.laidOn(Centre), QString(plain.toLower()));
         }},
    };
    for (const auto& place : places) {
        for (const auto& letter : letters) {
            SCOPED_TRACE(std::string(place.where) + ": " + letter.typed);
            Typing f;
            // A refusal asks for no answer: it would throw here.
            EXPECT_NO_THROW(place.check(f, QString::fromUtf8(letter.typed), QChar::fromLatin1(letter.plain)));
            EXPECT_TRUE(f.platform.allAnswersUsed());
        }
    }
}
