#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "game/turns/move_validation.h"
#include "game/turns/scoreless_end.h"
#include "game/turns/word_challenge.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

const QString ChallengeText =
    QStringLiteral("The computer challenges your play:\r\n\r\nTAX\r\n\r\nis not in the list, so your turn is lost.");

// Anne lays TAX through the centre, a word the list lacks, is warned, and
// confirms it; the box of a challenge is answered when one is expected.
void playThePhony(GameFixture& f, bool challenged)
{
    lay(f, "TAX", "H7");
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.queueChoice(DialogChoice::First);
    if (challenged) f.platform.queueAnswer(MessageAnswer::Ok);
    countPoints(f.program);
}

}  // namespace

// From Club up the computer challenges the word: the tiles go back, the turn
// is lost and told, and the computer plays on; at Beginner the word stands.
TEST(WordChallenge, TheComputerChallengesAWordMissingFromTheListFromClubUp)
{
    const struct {
        ComputerLevel level;
        bool challenged;
    } cases[] = {{ComputerLevel::Beginner, false},
                 {ComputerLevel::Club, true},
                 {ComputerLevel::Expert, true},
                 {ComputerLevel::Champion, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(levelName(row.level).toStdString());
        ComputerFixture f;
        f.game().computer[ComputerPlayer] = row.level;
        f.setRacks("TAXEEEE", "CATSVVW");
        playThePhony(f, row.challenged);
        const GameState& game = f.game();
        EXPECT_EQ(f.platform.shown.back().text == ChallengeText, row.challenged);
        EXPECT_EQ(tileOnSquare(game, CentreSquare) == NoTile, row.challenged);
        EXPECT_EQ(game.player1.score == 0, row.challenged);
        ASSERT_FALSE(game.history.isEmpty());
        EXPECT_EQ(game.history[0] == QStringLiteral(" 01  Anne : word challenged, turn lost."), row.challenged)
            << game.history[0].toStdString();
        EXPECT_EQ(game.currentPlayer, 2);
        EXPECT_TRUE(f.platform.allAnswersUsed());
        if (!row.challenged) continue;
        EXPECT_EQ(slotOrderLetters(game, 1), QStringLiteral("TAXEEEE")) << "the tiles fill the free slots";
        EXPECT_TRUE(marksAtRest(game));
        EXPECT_EQ(game.scorelessTurns, 1);
        EXPECT_EQ(f.program.display.infoLine, QStringLiteral("\r\nComputer play."));
    }
}

// The computer plays on after the lost turn; the review keeps the turn as challenged.
TEST(WordChallenge, TheComputerPlaysOnAfterTheLostTurn)
{
    ComputerFixture f;
    f.setRacks("TAXEEEE", "CATSVVW");
    playThePhony(f, true);
    f.platform.advance(3000);
    const GameState& game = f.game();
    EXPECT_EQ(game.player2.score, 12);
    ASSERT_EQ(game.history.size(), 2);
    EXPECT_TRUE(game.history[1].startsWith(QStringLiteral(" 01  Computer    CATS ")));
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(game.turnNumber, 2);
    ASSERT_EQ(f.program.turnsToReview.size(), 1u);
    EXPECT_TRUE(f.program.turnsToReview[0].challenged);
    EXPECT_FALSE(f.program.turnsToReview[0].play);
    EXPECT_EQ(f.program.turnsToReview[0].points, 0);
}

// Two persons keep their rule: the warned word is committed.
TEST(WordChallenge, BetweenTwoPersonsAWarnedWordIsCommitted)
{
    GameFixture f;
    f.start(GameMode::Classic, 1);
    f.setRack(1, "TAXEEEE");
    playThePhony(f, false);
    EXPECT_TRUE(f.platform.allAnswersUsed());
    EXPECT_NE(tileOnSquare(f.game(), CentreSquare), NoTile);
    EXPECT_GT(f.game().player1.score, 0);
    EXPECT_EQ(f.game().currentPlayer, 2);
}

// A lost turn is a scoreless turn: the sixth in a row ends the game.
TEST(WordChallenge, ALostTurnCountsTowardsTheScorelessEnd)
{
    ComputerFixture f;
    f.setRacks("TAXEEEE", "CATSVVW");
    f.game().scorelessTurns = ScorelessTurnsToEnd - 1;
    lay(f, "TAX", "H7");
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.queueChoice(DialogChoice::First);
    f.platform.queueAnswer(MessageAnswer::Ok);
    // The end's two boxes: its reason, then the result with its question.
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.queueAnswer(MessageAnswer::No);
    countPoints(f.program);
    EXPECT_TRUE(f.game().gameOver);
    EXPECT_EQ(f.game().endReason, ScorelessEndReason);
    EXPECT_TRUE(f.platform.allAnswersUsed());
}

// The rule alone: nothing changes for a play that stands.
TEST(WordChallenge, ThePlayStandsWithoutAMissingWordOrWhenTheComputerMoves)
{
    ComputerFixture f(ComputerLevel::Expert);
    f.setRacks("TAXEEEE", "CATSVVW");
    lay(f, "TAX", "H7");
    const GameState before = f.game();
    EXPECT_FALSE(challengePlay(f.game(), {}));
    f.game().currentPlayer = 2;
    EXPECT_FALSE(challengePlay(f.game(), {QStringLiteral("TAX")}));
    f.game().currentPlayer = 1;
    EXPECT_EQ(f.game(), before);
    EXPECT_TRUE(challengePlay(f.game(), {QStringLiteral("TAX")}));
}
