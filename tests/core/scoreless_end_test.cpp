#include <gtest/gtest.h>

#include <QDir>

#include <string>

#include "computer_fixture.h"
#include "game/files/saved_games.h"
#include "game/turns/move_validation.h"
#include "game/turns/scoreless_end.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

int rackValue(const GameState& game, int rack)
{
    int value = 0;
    for (int slot = 1; slot <= RackSize; ++slot)
        if (const int tile = tileInSlot(game, rack, slot); tile != NoTile) value += TileTable[tile].value;
    return value;
}

// Anne (player 1) leads against the computer; each turn of a case is played
// by hand for whichever player is to move, the computer's own thinking held
// off: 'P' a pass, 'T' a trade of two letters, and on Anne's turn 'S' CAT
// through the centre. A play is always worth points: "Count the points"
// refuses one worth 0.
struct ScorelessFixture : ComputerFixture {
    ScorelessFixture()
    {
        stopComputerTurn(program);
        setRacks("CAT??EE", "CATEEEE");
    }

    void turn(char kind)
    {
        switch (kind) {
        case 'P':
            stopComputerTurn(program);
            skipTurn(program);
            break;
        case 'T': tradeTiles(program, rackOfCurrentPlayer(game()), QStringLiteral("EE")); break;
        case 'S':
            lay(*this, "CAT", "H8");
            platform.queueChoice(DialogChoice::First);
            countPoints(program);
            break;
        default: FAIL() << "no turn " << kind;
        }
        // The refill after a trade or a play, where the end of a game is noticed.
        platform.advance(100);
        stopComputerTurn(program);
    }

    // Plays the turns; the end boxes are answered when `endsAfter` turns are played.
    void play(const std::string& turns, std::size_t endsAfter = std::string::npos)
    {
        for (std::size_t i = 0; i < turns.size(); ++i) {
            if (i + 1 == endsAfter) {
                platform.queueAnswer(MessageAnswer::Ok);
                platform.queueAnswer(MessageAnswer::No);
            }
            turn(turns[i]);
            ASSERT_EQ(game().gameOver, i + 1 >= endsAfter) << "after turn " << i + 1 << " of " << turns;
            if (game().gameOver) return;
        }
    }
};

struct ScorelessCase {
    const char* turns;
    // How many turns the game lasts; npos: it goes on.
    std::size_t endsAfter;
};

const ScorelessCase Cases[] = {
    {"PPPPPP", 6},
    {"TTTTTT", 6},
    {"PTPTPT", 6},
    {"PPPPP", std::string::npos},
    {"PPSPPPPP", std::string::npos},
    {"PPSPPPPPP", 9},
};

}  // namespace

// Six turns in a row without points end a game against the computer, a
// scoring play starting the count again; each player loses the value of his
// own letters, and the result is told as at any Classic end.
TEST(ScorelessEnd, SixTurnsWithoutPointsEndAGameAgainstTheComputer)
{
    for (const ScorelessCase& c : Cases) {
        SCOPED_TRACE(c.turns);
        ScorelessFixture f;
        int scores[3] = {};
        const std::string turns = c.turns;
        if (c.endsAfter == std::string::npos) {
            f.play(turns);
            EXPECT_FALSE(f.game().gameOver);
            continue;
        }
        f.play(turns.substr(0, c.endsAfter - 1));
        scores[1] = f.game().player1.score;
        scores[2] = f.game().player2.score;
        f.play(turns.substr(c.endsAfter - 1), 1);
        ASSERT_TRUE(f.game().gameOver);
        EXPECT_EQ(f.game().endReason, ScorelessEndReason);
        for (int rack = 1; rack <= 2; ++rack)
            EXPECT_EQ(playerOf(f.game(), rack).score, scores[rack] - rackValue(f.game(), rack));
        const std::vector<ShownBox>& shown = f.platform.shown;
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[shown.size() - 2].text, QStringLiteral("\r\nEnd of the game.\r\n\r\nSix turns in a row without "
                                                               "points: each player's letters are taken off his score."));
        EXPECT_TRUE(shown.back().text.startsWith(QStringLiteral("With a score of ")));
        EXPECT_TRUE(f.platform.allAnswersUsed());
    }
}

// A game of two persons keeps the rules it always had: passes never end it.
TEST(ScorelessEnd, AGameOfTwoPersonsGoesOn)
{
    ScorelessFixture f;
    f.game().computer = {};
    f.play("PPPPPPPTTP");
    EXPECT_FALSE(f.game().gameOver);
}

// The count is kept beside the record of the computer: a game saved after
// three scoreless turns ends after three more once reopened, and its file is
// a two-person game's as before.
TEST(ScorelessEnd, AReopenedGameGoesOnCounting)
{
    ScorelessFixture f;
    f.play("PPP");
    const ChosenFile file{QDir(f.folder.path()).filePath(QStringLiteral("Count.par")), QStringLiteral("Count.par")};
    f.platform.queueFile(file);
    ASSERT_TRUE(saveGame(f.program));
    f.play("PP");
    f.game().unsavedChanges = false;
    f.platform.queueFile(file);
    f.platform.queueAnswer(MessageAnswer::Ok);
    openGame(f.program);
    stopComputerTurn(f.program);
    EXPECT_EQ(f.game().scorelessTurns, 3);
    f.play("PPP", 3);
    EXPECT_EQ(f.game().endReason, ScorelessEndReason);
}
