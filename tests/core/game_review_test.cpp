#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "engine/word_graph.h"
#include "game/advice/game_review.h"
#include "game/turns/move_validation.h"
#include "game/words/word_graphs.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

TurnToReview turnOf(const char* name, const char* rack, int points)
{
    TurnToReview turn;
    turn.name = QString::fromLatin1(name);
    for (const char* letter = rack; *letter; ++letter) ++turn.position.rack[engine::letterCode(*letter)];
    turn.bag = 80;
    turn.points = points;
    return turn;
}

// A Training game on a list of a few words, MAR committed across from M9.
struct MareGame : GameFixture {
    MareGame()
    {
        start(GameMode::Training);
        const QByteArray words = "BED\nMARE\nMARES\nAB\n";
        program.wordList = *WordList::fromText(words, static_cast<int>(words.count('\n')), LengthRanges{});
        commitWord(*this, "MAR", "M9");
    }

    // The letters laid from the rack, counted and confirmed, the warning of a word out of the list answered.
    void play(const char* rack, const char* letters, const char* start, Way way, bool warned)
    {
        setRack(1, rack);
        lay(*this, letters, start, way);
        if (warned) platform.queueAnswer(MessageAnswer::Ok);
        platform.queueChoice(DialogChoice::First);
        countPoints(program);
    }
};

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
    EXPECT_FALSE(turn.play.has_value());
    EXPECT_FALSE(turn.traded);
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
    EXPECT_EQ(review.lines[0].played, QStringLiteral("pass"));
    EXPECT_EQ(review.lines[0].best->points, 12);
    EXPECT_EQ(review.lines[0].left(), 12);
    EXPECT_FALSE(review.lines[0].found());
    EXPECT_EQ(review.summary, QStringList{QStringLiteral("You found 0 of 1 best plays; 0 of 12 points, 0 %")});
}

// Two persons get a summary each; a rack with no play leaves nothing on the
// table and counts as found.
TEST(GameReview, SummarisesEachPerson)
{
    ComputerFixture f;
    TurnToReview trade = turnOf("Bob", "QQQVVVW", 0);
    trade.traded = true;
    const std::vector<TurnToReview> turns{turnOf("Anne", "CATSEEE", 10), trade, turnOf("Anne", "ACTEEEE", 10),
                                          turnOf("Bob", "CATEEEE", 10)};
    const GameReview review = reviewTurns(*wordGraph(f.program), 50, nullptr, turns);

    ASSERT_EQ(review.lines.size(), 4u);
    EXPECT_FALSE(review.lines[1].best.has_value());
    EXPECT_TRUE(review.lines[1].found());
    EXPECT_EQ(review.lines[0].left(), 2);
    EXPECT_EQ(review.lines[2].left(), 0);
    EXPECT_EQ(reviewLineText(review.lines[1]), QStringLiteral("trade 0; no play; left 0"));
    EXPECT_TRUE(review.opening.isEmpty());
    EXPECT_EQ(review.summary, (QStringList{QStringLiteral("Anne found 1 of 2 best plays; 20 of 22 points, 91 %"),
                                           QStringLiteral("Bob found 2 of 2 best plays; 10 of 10 points, 100 %")}));
}

// The play made reads as the best plays do, its word along the line of its
// tiles (BED, where the history names MARE, the longest word it formed); a
// play with a word the list lacks is never the best, whatever it scored, and
// counts no point above the best.
TEST(GameReview, TellsThePlayAsTheBestPlaysAreToldAndNeverCountsAWordOutOfTheList)
{
    struct Case {
        const char* what;
        const char* rack;
        const char* letters;
        const char* start;
        Way way;
        const char* history;
        const char* line;
        const char* summary;
    };
    const Case cases[] = {
        {"the play's own word", "BED", "BED", "L12", Way::Down, "MARE",
         "BED L12 down 17; best 17 BED L12 down; left 0", "You found 1 of 1 best plays; 17 of 17 points, 100 %"},
        {"a blank in it, in lower case", "B?D", "BeD", "L12", Way::Down, "MARE",
         "BeD L12 down 14; best 14 BeD L12 down; left 0", "You found 1 of 1 best plays; 14 of 14 points, 100 %"},
        {"one tile: across when it forms an across word", "EBD", "E", "M12", Way::Across, "MARE",
         "MARE M9 across 5; best 17 BED L12 down; left 12", "You found 0 of 1 best plays; 5 of 17 points, 29 %"},
        {"one tile forming a down word only", "AB", "A", "L9", Way::Down, "AM",
         "AM L9 down 3; not in the list; best 10 AB M10 down; left 7",
         "You found 0 of 1 best plays; 3 of 10 points, 30 %"},
        {"a word out of the list above the best", "BEDZ", "DEBZ", "L12", Way::Down, "DEBZ",
         "DEBZ L12 down 57; not in the list; best 17 BED L12 down; left 0",
         "You found 0 of 1 best plays; 17 of 17 points, 100 %"},
        {"words across it out of the list, as many points as the best", "AB", "AB", "L10", Way::Across, "AA",
         "AB L10 across 10; not in the list; best 10 AB M10 down; left 0",
         "You found 0 of 1 best plays; 10 of 10 points, 100 %"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        MareGame f;
        const bool warned = QByteArray(row.line).contains("not in the list");
        f.play(row.rack, row.letters, row.start, row.way, warned);
        ASSERT_EQ(f.game().history.size(), 1);
        EXPECT_TRUE(f.game().history[0].contains(QString::fromLatin1(row.history))) << f.game().history[0].toStdString();

        const std::optional<GameReview> review = reviewGame(f.program);
        ASSERT_TRUE(review);
        ASSERT_EQ(review->lines.size(), 1u);
        EXPECT_EQ(reviewLineText(review->lines[0]).toStdString(), row.line);
        EXPECT_EQ(review->summary.join(u'\n').toStdString(), row.summary);
    }
}
