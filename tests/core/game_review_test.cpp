#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "engine/word_graph.h"
#include "game/game_review.h"
#include "game/word_graphs.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

TurnToReview turnOf(const char* name, const char* rack, const char* played, int points)
{
    TurnToReview turn;
    turn.name = QString::fromLatin1(name);
    for (const char* letter = rack; *letter; ++letter) ++turn.position.rack[engine::letterCode(*letter)];
    turn.bag = 80;
    turn.played = QString::fromLatin1(played);
    turn.points = points;
    return turn;
}

}  // namespace

// Anne's pass is kept with her own rack; the computer's play is not kept, and
// its rack is in no position of the review. In Classic the review waits for the end.
TEST(GameReview, KeepsThePersonsTurnsAndNothingOfTheComputers)
{
    ComputerFixture f;
    f.setRacks("CATSEEE", "CATSIII");
    f.passToTheComputer();
    f.platform.advance(150 + 4 * 150 + 1000 + 100);
    ASSERT_EQ(f.game().player2.score, 12) << "the computer played";

    ASSERT_EQ(f.program.turnsToReview.size(), 1u);
    const TurnToReview& turn = f.program.turnsToReview.front();
    EXPECT_EQ(turn.name, QStringLiteral("Anne"));
    EXPECT_EQ(turn.played, QStringLiteral("pass"));
    EXPECT_EQ(turn.position.rack[engine::letterCode('E')], 3);
    EXPECT_EQ(turn.position.rack[engine::letterCode('I')], 0);

    const std::size_t boxes = f.platform.shown.size();
    f.platform.queueAnswer(MessageAnswer::Ok);
    EXPECT_FALSE(reviewGame(f.program));
    ASSERT_EQ(f.platform.shown.size(), boxes + 1);
    EXPECT_EQ(f.platform.shown.back().text, QStringLiteral("The game can be reviewed once it is over."));

    // Her pass left the 12 points of CATS on the table.
    const GameReview review = reviewTurns(*wordGraph(f.program), 50, nullptr, f.program.turnsToReview);
    ASSERT_EQ(review.lines.size(), 1u);
    EXPECT_EQ(review.lines[0].best->points, 12);
    EXPECT_EQ(review.lines[0].left(), 12);
    EXPECT_FALSE(review.lines[0].found());
    EXPECT_EQ(review.summary, QStringList{QStringLiteral("You found 0 of 1 best plays; 0 of 12 points, 0 %")});
}

// Two persons get a summary each; a rack with no play leaves nothing on the
// table and counts as found; a play the list does not hold may score above the best.
TEST(GameReview, SummarisesEachPerson)
{
    ComputerFixture f;
    const std::vector<TurnToReview> turns{turnOf("Anne", "CATSEEE", "CAT", 10), turnOf("Bob", "QQQVVVW", "pass", 0),
                                          turnOf("Anne", "ACTEEEE", "CAT", 10), turnOf("Bob", "CATEEEE", "TACE", 14)};
    const GameReview review = reviewTurns(*wordGraph(f.program), 50, nullptr, turns);

    ASSERT_EQ(review.lines.size(), 4u);
    EXPECT_FALSE(review.lines[1].best.has_value());
    EXPECT_TRUE(review.lines[1].found());
    EXPECT_EQ(review.lines[0].left(), 2);
    EXPECT_EQ(review.lines[2].left(), 0);
    EXPECT_EQ(review.lines[3].left(), 0);
    EXPECT_EQ(reviewLineText(review.lines[1]), QStringLiteral("pass 0; no play; left 0"));
    EXPECT_EQ(review.summary, (QStringList{QStringLiteral("Anne found 1 of 2 best plays; 20 of 22 points, 91 %"),
                                           QStringLiteral("Bob found 2 of 2 best plays; 14 of 10 points, 140 %")}));
}
