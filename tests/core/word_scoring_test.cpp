/*
 * Scores plays on the board through findAndScoreWords, applySevenTileBonus and chooseMainWord, in
 * that order. Each ScoringCase first commits tiles, which count plain. It then lays this turn's
 * tiles from the bag and marks them new. The row and column totals, the main word and any bonus
 * box shown by the scripted platform are then compared with the case. Expected points are written
 * as letter values and multipliers, so each case's arithmetic can be traced.
 */
#include <gtest/gtest.h>

#include "game/turns/seven_tile_bonus.h"
#include "session/word_scoring.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

struct ScoringCase {
    const char* shows;
    // Committed words are placed before laid ones, so laid tiles can join or cross them.
    std::vector<WordAt> committed;
    std::vector<WordAt> laid;
    int rowPoints;
    int columnPoints;
    const char* mainWord;
    // The text that the bonus message names, if the play earns the bonus.
    const char* bonusText = nullptr;
};

// Marks the tiles of this turn as stage 3 of a count does.
void markNewTiles(GameState& game)
{
    // Any tile on a square that is not locked gets the new mark; locked tiles keep their mark, so
    // only this turn's tiles count as new.
    for (int square = 1; square <= SquareCount; ++square)
        if (const int tile = tileOnSquare(game, square); tile != NoTile && !game.tiles[tile].locked)
            game.squareMark[square] = MarkNew;
}

WordScore score(GameFixture& f, const ScoringCase& row)
{
    f.setRack(1, "");
    for (const WordAt& word : row.committed) commitWord(f, word.letters, word.start, word.way);
    // Laid words come from the bag after the committed ones, and markNewTiles then marks whichever
    // of their tiles are unlocked.
    for (const WordAt& word : row.laid) putFromBag(f, word.letters, word.start, word.way, false);
    markNewTiles(f.game());
    WordScore result = findAndScoreWords(f.game());
    // The bonus is added before chooseMainWord runs on the result.
    applySevenTileBonus(f.program, result);
    chooseMainWord(result);
    return result;
}

// For example, A on H1 and S on H8 around six committed E's give 1 + 6 + 1 = 8, and the
// triple-word and double-word squares multiply that by 3 and by 2, giving 48.
const ScoringCase ScoringCases[] = {
    {"the first word CAT: (3 + 1 + 1) x 2 on the centre star; one-letter columns score nothing",
     {},
     {{"CAT", "H7", Way::Across}},
     10,
     0,
     "CAT"},
    {"X on a double-letter square is doubled in its row word and in its column word",
     {{"A", "H11", Way::Across}, {"O", "G12", Way::Across}},
     {{"X", "H12", Way::Across}},
     1 + 20,
     1 + 20,
     "OX"},
    {"a committed tile on a triple-word square counts plain",
     {{"A", "H1", Way::Across}},
     {{"T", "H2", Way::Across}},
     2,
     0,
     "AT"},
    {"a blank on a double-word square adds 0 and doubles the word",
     {{"XI", "C4", Way::Across}},
     {{"s", "C3", Way::Across}},
     (0 + 10 + 1) * 2,
     0,
     "SXI"},
    {"a triple-word and a double-word square multiply the word by 6",
     {{"EEEEEE", "H2", Way::Across}},
     {{"A", "H1", Way::Across}, {"S", "H8", Way::Across}},
     (1 + 6 + 1) * 6,
     0,
     "AEEEEEES"},
    {"seven tiles in a row earn the bonus", {}, {{"RETAINS", "H5", Way::Across}}, 14 + 50, 0, "RETAINS", "RETAINS"},
    {"seven tiles in a column earn the bonus", {}, {{"RETAINS", "E8", Way::Down}}, 0, 14 + 50, "RETAINS", "RETAINS"},
    {"equal lengths: the column text is the main word",
     {{"BO", "F8", Way::Down}},
     {{"CAT", "H7", Way::Across}},
     10,
     (3 + 1 + 1) * 2,
     "BOA"},
    {"a longer cross word is the main word",
     {{"TBO", "E8", Way::Down}},
     {{"CAT", "H7", Way::Across}},
     10,
     (1 + 3 + 1 + 1) * 2,
     "TBOA"},
    {"equally long column texts: the leftmost is the main word",
     {{"X", "G8", Way::Across}, {"Y", "G9", Way::Across}},
     {{"AT", "H8", Way::Across}},
     (1 + 1) * 2,
     (10 + 1) * 2 + (10 + 1),
     "XA"},
    {"the last square of a row is no neighbour of the first square of the next",
     {{"A", "A15", Way::Across}},
     {{"TO", "B1", Way::Across}},
     (1 + 1) * 2,
     0,
     "TO"},
};

}  // namespace

TEST(WordScoring, ScoresEveryWordWithThePremiumsOfTheNewTiles)
{
    for (const ScoringCase& row : ScoringCases) {
        SCOPED_TRACE(row.shows);
        GameFixture f;
        f.start(GameMode::Training);
        // A row that earns the bonus shows one box, so one answer is queued for it.
        if (row.bonusText) f.platform.queueAnswer(MessageAnswer::Ok);
        // Boxes are counted before scoring, so only the boxes from this play are compared.
        const std::size_t boxesBefore = f.platform.shown.size();
        const WordScore result = score(f, row);
        EXPECT_EQ(result.rowPoints, row.rowPoints);
        EXPECT_EQ(result.columnPoints, row.columnPoints);
        EXPECT_EQ(result.mainWord, QString::fromLatin1(row.mainWord));
        ASSERT_EQ(f.platform.shown.size(), boxesBefore + (row.bonusText ? 1 : 0));
        if (!row.bonusText) continue;
        // The bonus box begins with the word that earned it, followed by two CR LF pairs and a
        // fixed message.
        EXPECT_EQ(lastBox(f).text, QString::fromLatin1(row.bonusText) +
                                       QStringLiteral("\r\n\r\nYou just made a worvane. Congratulations !"));
        EXPECT_EQ(lastBox(f).title, QStringLiteral("Vorbix"));
        EXPECT_EQ(lastBox(f).icon, MessageIcon::Information);
    }
}

TEST(WordScoring, TheBonusIsTheOneOfTheSettingsAndNamesTheLongestText)
{
    GameFixture f;
    f.start(GameMode::Training);
    // The bonus comes from the settings, here 35 in place of the 50 that the cases above add.
    f.program.settings.sevenTileBonus = 35;
    f.platform.queueAnswer(MessageAnswer::Ok);
    // E and N stand on double-letter squares; Z, committed on a double-word square, counts plain.
    const WordScore result = score(f, {"", {{"ZO", "E5", Way::Across}}, {{"RETAINS", "B7", Way::Down}}, 0, 0, ""});
    EXPECT_EQ(result.columnPoints, 9 + 35);
    EXPECT_EQ(result.rowPoints, 10 + 1 + 1);
    // The box names RETAINS, the longer of the two texts, and it is also the main word.
    EXPECT_TRUE(lastBox(f).text.startsWith(QStringLiteral("RETAINS\r\n")));
    EXPECT_EQ(result.mainWord, QStringLiteral("RETAINS"));
}
