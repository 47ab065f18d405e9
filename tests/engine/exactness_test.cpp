#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "brute_force.h"
#include "engine_fixture.h"

using namespace vorbix;
using namespace vorbix::engine;
using namespace vorbix::testing;

namespace {

std::vector<Play> enginePlays(const WordGraph& graph, const Position& position)
{
    std::vector<Play> plays = MoveGenerator(graph).allPlays(position);
    sortPlays(plays);
    return plays;
}

// The engine's plays, sorted, equal the brute force's, and its best play is their first.
void expectExact(const WordList& list, const WordGraph& graph, const Position& position)
{
    const std::vector<Play> expected = bruteForcePlays(list, position);
    const std::vector<Play> found = enginePlays(graph, position);
    EXPECT_TRUE(found == expected) << differences(expected, found);
    const std::optional<Play> best = MoveGenerator(graph).bestPlay(position);
    ASSERT_EQ(best.has_value(), !expected.empty());
    if (best) {
        EXPECT_EQ(describe(*best), describe(expected.front()));
    }
}

// The English words of two to five letters and one in forty of the longer ones.
const WordList& smallList()
{
    static const WordList list = [] {
        const WordList& english = delivered(1).list;
        QStringList words;
        for (int index = 1; index <= english.count(); ++index) {
            const std::string_view word = english.word(index);
            if (word.size() <= 5 || index % 40 == 0)
                words << QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
        }
        return listOf(words);
    }();
    return list;
}

TEST(EngineExactness, RandomPositionsWithASmallListGiveTheBruteForcePlays)
{
    const WordGraph graph = WordGraph::fromWordList(smallList());
    int index = 0;
    for (const Position& position : randomPositions(graph, 7, 120, 14)) {
        SCOPED_TRACE(index++);
        expectExact(smallList(), graph, position);
    }
}

TEST(EngineExactness, SampledPositionsWithTheDeliveredListsGiveTheBruteForcePlays)
{
    // Fewer of the French list, whose brute force takes longest.
    for (const auto& [choice, count] : {std::pair{1, 3}, std::pair{2, 1}, std::pair{3, 3}}) {
        SCOPED_TRACE(choice);
        const DeliveredList& lists = delivered(choice);
        int index = 0;
        for (const Position& position : randomPositions(lists.graph, 100 + choice, count, 10)) {
            SCOPED_TRACE(index++);
            expectExact(lists.list, lists.graph, position);
        }
    }
}

// Words of two to fifteen letters only, of capitals only, are playable; each is held once.
TEST(EngineExactness, TheGraphHoldsThePlayableEntriesOfTheList)
{
    const WordList list =
        listOf({"AT", "A", "CAT", "CAT", "cat", "CAT ", "CA-T", "INTERNATIONALLY", "INTERNATIONALIST", "TA", "ACT"});
    const WordGraph graph = WordGraph::fromWordList(list);
    EXPECT_EQ(graph.wordCount(), 5);
    const Position position = positionWith({}, "ACT");
    std::vector<std::string> words;
    for (const Play& play : MoveGenerator(graph).allPlays(position)) words.emplace_back(play.word());
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    EXPECT_EQ(words, (std::vector<std::string>{"ACT", "AT", "CAT", "TA"}));
}

// The lines of a board are kept between calls: another list, or another rack, on the same board is still exact.
TEST(EngineExactness, OneBoardWithTwoListsAndTwoRacksGivesEachTheBruteForcePlays)
{
    const WordList cats = listOf({"CAT", "CATS", "AT", "TA", "SCAT"});
    const WordList acts = listOf({"ACT", "ACTS", "AT", "TA", "CAST"});
    const WordGraph catGraph = WordGraph::fromWordList(cats);
    const WordGraph actGraph = WordGraph::fromWordList(acts);
    for (const char* rack : {"SCAT", "ST"}) {
        SCOPED_TRACE(rack);
        const Position position = positionWith({{"AT", "H8"}}, rack);
        expectExact(cats, catGraph, position);
        expectExact(acts, actGraph, position);
        expectExact(cats, catGraph, position);
    }
}

struct Case {
    const char* name;
    std::vector<Laid> board;
    const char* rack;
    // A play the case is about, as describe() tells it; empty when the position has no play.
    const char* play;
};

const QStringList CaseWords =
    QStringLiteral("AT TA CAT ACT CATS SCAT TO OX AX XI OE EH HE ZA ZAX OXO QI JO IT IS TI SI ZO OH HO EX ETA TEA EAT "
                   "ATE RATE TEAR CRATE TRACE RACES ACRES SCARE CARES CRATES TRACES REACTS CASTER RECAST CARETS CATERS "
                   "CRATERS INTERNATIONALLY NATIONAL ZOA QAT QATS")
        .split(u' ');

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class EngineCases : public ::testing::TestWithParam<Case> {};

TEST_P(EngineCases, GiveTheBruteForcePlays)
{
    static const WordList list = listOf(CaseWords);
    static const WordGraph graph = WordGraph::fromWordList(list);
    const Case& c = GetParam();
    const Position position = positionWith(c.board, c.rack);
    expectExact(list, graph, position);
    const std::vector<Play> plays = enginePlays(graph, position);
    if (*c.play == 0) {
        EXPECT_TRUE(plays.empty()) << describe(plays.front());
        return;
    }
    std::vector<std::string> told;
    for (const Play& play : plays) told.push_back(describe(play));
    std::string listed;
    for (std::size_t i = 0; i < std::min<std::size_t>(told.size(), 8); ++i) listed += "\n " + told[i];
    EXPECT_NE(std::find(told.begin(), told.end(), c.play), told.end()) << c.play << " is not among" << listed;
}

using D = Direction;

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineCases,
    ::testing::Values(
        // The centre star doubles CAT: (3 + 1 + 1) × 2.
        Case{"FirstTurnCoversTheCentre", {}, "CAT", "CAT at H6 across, 10 points"},
        // One tile on the centre forms no word; a word of two blanks is worth nothing.
        Case{"FirstTurnOfTwoBlanksHasNoPlay", {}, "??", ""},
        Case{"FirstTurnOfOneTileHasNoPlay", {}, "A", ""},
        Case{"FirstTurnWithBlanksAndALetter", {}, "??T", "aT at H7 across, 2 points"},
        // A1 is a triple word: C on it, A, T committed at A2 and A3.
        Case{"TopLeftCorner", {{"AT", "A2"}}, "CS", "CAT at A1 across, 15 points"},
        Case{"BottomRightCorner", {{"CA", "O13"}}, "TS", "CAT at O13 across, 15 points"},
        Case{"RightEdgeDown", {{"CA", "M15", D::Down}}, "TOX", "CAT at M15 down, 15 points"},
        // Two blanks beside a committed letter: only the cross words of real tiles score.
        Case{"TwoBlanksThroughACommittedLetter", {{"CAT", "H7"}}, "??", "aCt at G7 down, 3 points"},
        // S, then C and A and T committed with gaps filled: S C A T S.
        Case{"PlayThroughSeveralCommittedTiles", {{"C", "H8"}, {"T", "H10"}, {"R", "H12"}}, "AERS",
             "CATERS at H8 across, 8 points"},
        // Under ZAT: OXO (2 + 10 + 2) and a cross word at each tile, ZO (10 + 2), AX (1 + 10), TO (1 + 2).
        Case{"ParallelPlayFormsManyCrossWords", {{"ZAT", "H7"}}, "OXO", "OXO at I7 across, 40 points"},
        // A single tile that makes words both ways is an across play; one that only makes a column word is down.
        Case{"OneTileBothWays", {{"Q", "H8"}, {"T", "G9"}}, "I", "QI at H8 across, 11 points"},
        Case{"OneTileDownOnly", {{"J", "H8"}}, "O", "JO at H8 down, 9 points"},
        // A blank never given a letter is in no word: nothing is laid beside it.
        Case{"TileWithoutALetter", {{"CAT", "H7"}, {"?", "I8"}}, "SA", "CATS at H7 across, 6 points"},
        // Seven tiles of a full rack earn the bonus: (3 + 1 + 2 + 1 + 1 + 1 + 1) × 2 + 50; six of six do not.
        Case{"FullRackEarnsTheBonus", {}, "CRATERS", "CRATERS at H2 across, 70 points"},
        Case{"RackOfSixEarnsNoBonus", {{"S", "H8"}}, "CRATES", "CRATES at H3 across, 9 points"},
        Case{"FifteenLetters",
             {{"I", "H1"}, {"E", "H4"}, {"N", "H6"}, {"T", "H8"}, {"O", "H10"}, {"A", "H12"}, {"L", "H14"},
              {"Y", "H15"}},
             "NTRAINL", "INTERNATIONALLY at H1 across, 74 points"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
