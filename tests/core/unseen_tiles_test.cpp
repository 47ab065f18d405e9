/*
 * Checks unseenTiles, the count of tiles a player cannot see, by setting up games through the
 * fixtures and comparing its bag size, per-letter counts and vowel and consonant totals with
 * worked numbers. A table of cases feeds a parameterized test, and each case holds its setup in a
 * function, so the game is built only when the test body calls it. Two further tests cover the
 * computer's rack during and after its turn, and the text that letterCounts makes of the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "computer_fixture.h"
#include "game/advice/unseen_tiles.h"
#include "game/turns/pass_and_exchange.h"
#include "game_fixture.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

// Copies the letter-count pairs into a map so one letter can be looked up; a letter listed twice
// would keep its last count.
std::map<QChar, int> countsOf(const UnseenTiles& unseen)
{
    std::map<QChar, int> counts;
    for (const auto& [letter, count] : unseen.letters) counts[letter] = count;
    return counts;
}

// Adds every letter's count, blanks included, which gives the number of unseen tiles.
int total(const UnseenTiles& unseen)
{
    int sum = 0;
    for (const auto& [letter, count] : unseen.letters) sum += count;
    return sum;
}

// One row: bag is the expected bag size, unseen the expected total, letters a few spot counts, and
// vowels and consonants the split that leaves blanks out.
struct UnseenCase {
    const char* what;
    // Sets the game up and returns the tiles unseen then.
    std::function<UnseenTiles()> play;
    int bag;
    int unseen;
    std::map<QChar, int> letters;  // a few letters' counts
    int vowels;
    int consonants;
};

// Lets gtest name a failing parameter by its description instead of printing the whole struct.
void PrintTo(const UnseenCase& row, std::ostream* out) { *out << row.what; }

// Each case in a fixture of its own, kept alive for the case.
template <typename Fixture, typename Play>
std::function<UnseenTiles()> in(Play play)
{
    // A new fixture is made on each call, so no two cases share a game, and the setup runs before
    // the tiles are counted.
    return [play] {
        auto fixture = std::make_shared<Fixture>();
        play(*fixture);
        return unseenTiles(fixture->game());
    };
}

// The tile set holds 45 vowels (A 9, E 15, I 8, O 6, U 6, Y 1), 55 consonants and 2 blanks.
const std::vector<UnseenCase> Cases{
    {"Training at the start: the bag alone", in<GameFixture>([](GameFixture& f) {
         // 102 tiles less the 7 on the rack leave 95 in the bag and unseen: A is 9-1 = 8, vowels
         // 45 less A, O, E = 42, consonants 55 less C, T, S, N = 51, and 42+51+2 blanks = 95.
         f.start(GameMode::Training);
         f.setRack(1, "CATSONE");
     }),
     95, 95, {{u'A', 8}, {u'C', 1}, {u'Q', 1}, {u'?', 2}}, 42, 51},
    {"Classic at the start: the bag and the other rack", in<GameFixture>([](GameFixture& f) {
         // Both racks are drawn, so the bag holds 102-14 = 88, but player 1 sees only its own
         // rack: the 7 of QUIZJAB stay unseen, giving 95 with the same splits as Training.
         f.start(GameMode::Classic);
         f.setRack(1, "CATSONE");
         f.setRack(2, "QUIZJAB");
     }),
     88, 95, {{u'A', 8}, {u'Q', 1}, {u'Z', 1}, {u'?', 2}}, 42, 51},
    {"Duplicate: the shared rack is seen", in<GameFixture>([](GameFixture& f) {
         // The one shared rack is seen: E falls to 15-6 = 9, one blank is left, and vowels drop by
         // six to 39 while all 55 consonants stay unseen.
         f.start(GameMode::Duplicate);
         f.setRack(1, "EEEEEE?");
     }),
     95, 95, {{u'E', 9}, {u'?', 1}}, 39, 55},
    {"Training after a trade, before the refill: the traded tiles are unseen again", in<GameFixture>([](GameFixture& f) {
         // The traded tiles are back in the bag before any refill, so all 102 tiles are unseen, Y
         // among the 45 vowels.
         f.start(GameMode::Training);
         f.setRack(1, "XYZ");
         tradeTiles(f.program, 1, QStringLiteral("XYZ"));
     }),
     102, 102, {{u'X', 1}, {u'Y', 1}, {u'Z', 1}, {u'?', 2}}, 45, 55},
    {"Classic, bag empty: the other rack alone", in<GameFixture>([](GameFixture& f) {
         // With the bag emptied only the other rack is unseen: QUIZJAB splits into U, I, A as 3
         // vowels and Q, Z, J, B as 4 consonants.
         f.start(GameMode::Classic);
         f.setRack(1, "CATSONE");
         f.setRack(2, "QUIZJAB");
         f.leaveInBag(0);
     }),
     0, 7, {{u'Q', 1}, {u'U', 1}, {u'I', 1}, {u'Z', 1}, {u'J', 1}, {u'A', 1}, {u'B', 1}}, 3, 4},
};

class UnseenTilesCases : public ::testing::TestWithParam<UnseenCase> {};

TEST_P(UnseenTilesCases, AreTheBagAndTheOtherRack)
{
    const UnseenCase& row = GetParam();
    const UnseenTiles unseen = row.play();
    EXPECT_EQ(unseen.bag, row.bag);
    EXPECT_EQ(total(unseen), row.unseen);
    const std::map<QChar, int> counts = countsOf(unseen);
    // A letter missing from the result counts as zero; the letter is printed on a failure.
    for (const auto& [letter, count] : row.letters) EXPECT_EQ(counts.contains(letter) ? counts.at(letter) : 0, count) << letter.toLatin1();
    EXPECT_EQ(unseen.vowels, row.vowels);
    EXPECT_EQ(unseen.consonants, row.consonants);
    // Blanks are neither vowels nor consonants, so the two splits plus the blanks must make up the
    // whole.
    EXPECT_EQ(unseen.vowels + unseen.consonants + (counts.contains(u'?') ? counts.at(u'?') : 0), total(unseen));
}

// The descriptions hold spaces and punctuation, which gtest test names do not allow, so the cases
// are named case0 to case4 by index.
INSTANTIATE_TEST_SUITE_P(Unseen, UnseenTilesCases, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<UnseenCase>& info) { return "case" + std::to_string(info.index); });

// After the computer's turn the person looks: its rack is among the unseen
// tiles, never told apart from the bag; while it plays, still the person's view.
TEST(UnseenTiles, TheComputersRackIsCountedWithTheBag)
{
    ComputerFixture f;
    // The person holds seven E and the computer CATSXWK, so while the computer thinks, its X and
    // the 15-7 = 8 other E count as unseen.
    f.setRacks("EEEEEEE", "CATSXWK");
    f.passToTheComputer();
    const UnseenTiles whileItPlays = unseenTiles(f.game());
    EXPECT_EQ(countsOf(whileItPlays)[u'X'], 1);
    EXPECT_EQ(countsOf(whileItPlays)[u'E'], 8);
    // After the delay the computer has played: four tiles lie on the board and the person's rack
    // is seen, so the total is TileCount-4-7, while the bag also lacks the computer's refilled
    // rack.
    f.platform.advance(3000);
    ASSERT_EQ(f.game().currentPlayer, 1);
    ASSERT_EQ(rackCount(f.game(), 2), 7);
    const UnseenTiles after = unseenTiles(f.game());
    EXPECT_EQ(countsOf(after)[u'X'], 1);
    EXPECT_EQ(countsOf(after)[u'C'], 1);
    EXPECT_EQ(total(after), TileCount - 4 - RackSize);
    EXPECT_EQ(after.bag, TileCount - 4 - 2 * RackSize);
    EXPECT_EQ(f.program.display.lastPlay, CatsDown) << "the computer's play is framed";
}

TEST(UnseenTiles, ListedByLetterWithTheBlanksLast)
{
    GameFixture f;
    f.start(GameMode::Classic);
    f.setRack(1, "CATSONE");
    f.setRack(2, "??ZAB");
    f.leaveInBag(0);
    // Letters come alphabetically, each with its count, and the blanks come last.
    EXPECT_EQ(letterCounts(unseenTiles(f.game()), QStringLiteral("none")), QStringLiteral("A 1, B 1, Z 1, ? 2"));

    GameFixture alone;
    alone.start(GameMode::Training);
    alone.leaveInBag(0);
    // With nothing unseen, the text passed in is returned instead of an empty list.
    EXPECT_EQ(letterCounts(unseenTiles(alone.game()), QStringLiteral("none")), QStringLiteral("none"));
}

}  // namespace
