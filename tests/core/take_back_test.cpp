#include <gtest/gtest.h>

#include "game/turns/move_validation.h"
#include "game/turns/pass_and_exchange.h"
#include "game/turns/take_back.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

// The first two tiles of the rack that are not blanks, laid on these squares, then counted and confirmed.
void playTwoTiles(GameFixture& f, int first, int second)
{
    int squares[] = {first, second};
    int laid = 0;
    for (int slot = 1; slot <= RackSize && laid < 2; ++slot) {
        const int tile = tileInSlot(f.game(), 1, slot);
        if (tile != NoTile && !isBlank(tile)) {
            ASSERT_TRUE(dropOnSquare(f.program, tile, squares[laid++]));
        }
    }
    f.platform.queueChoice(DialogChoice::First);
    countPoints(f.program);
    f.platform.advance(1100);
}

void tradeFirstLetter(GameFixture& f)
{
    f.platform.queueText(QString(QChar::fromLatin1(letterOf(f.game(), tileInSlot(f.game(), 1, 1)))));
    exchangeLetters(f.program);
    f.platform.advance(1100);
}

// The game as it stood, with the clocks as they stand now: time spent is not taken back.
GameState withClocksOf(GameState expected, const GameState& now)
{
    expected.turnClockRunning = now.turnClockRunning;
    expected.clockActive = now.clockActive;
    expected.reminderDue = now.reminderDue;
    expected.remindersTestedAt = now.remindersTestedAt;
    expected.remindersMatched = now.remindersMatched;
    expected.turnSeconds = now.turnSeconds;
    expected.turnMinutes = now.turnMinutes;
    expected.turnHours = now.turnHours;
    expected.turnTime = now.turnTime;
    expected.gameTime = now.gameTime;
    expected.unsavedChanges = true;
    return expected;
}

struct TrainingGame : GameFixture {
    TrainingGame()
    {
        start(GameMode::Training);
        program.settings.wordChecking = 2;
    }
};

}  // namespace

// Turns played, traded and played again, then all taken back: the bag, the
// racks slot by slot, the board, the score and the history are those of the start.
TEST(TakeBack, EveryTurnTakenBackLeavesTheGameAsItBegan)
{
    TrainingGame f;
    const GameState begun = f.game();
    EXPECT_FALSE(canTakeBack(f.program));

    std::vector<GameState> starts{begun};
    playTwoTiles(f, CentreSquare, CentreSquare + 1);
    starts.push_back(f.game());
    tradeFirstLetter(f);
    starts.push_back(f.game());
    playTwoTiles(f, CentreSquare + BoardSize, CentreSquare + 2 * BoardSize);
    f.game().gameTime = QStringLiteral("00:07:30");
    ASSERT_EQ(f.game().history.size(), 3);
    ASSERT_EQ(f.program.turnsToReview.size(), 3u);
    EXPECT_GT(f.game().player1.score, 0);

    for (int turn = 3; turn >= 1; --turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(canTakeBack(f.program));
        takeBack(f.program);
        const GameState& game = f.game();
        EXPECT_EQ(game, withClocksOf(starts[turn - 1], game));
        EXPECT_EQ(game.history.size(), turn - 1);
        EXPECT_EQ(f.program.turnsToReview.size(), static_cast<std::size_t>(turn - 1));
        EXPECT_EQ(f.program.display.rackLetters[1], rackText(game, 1));
        EXPECT_TRUE(f.program.display.lastPlay.empty());
    }
    EXPECT_FALSE(canTakeBack(f.program));
    EXPECT_EQ(f.game().gameTime, QStringLiteral("00:07:30")) << "the game clock goes on";
    EXPECT_EQ(f.game().tiles, begun.tiles);
    EXPECT_EQ(f.game().player1, begun.player1);
    EXPECT_EQ(f.game().turnNumber, 1);
    EXPECT_EQ(bagCount(f.game()), bagCount(begun));
}

// A turn played again after a take back is taken back in its turn; a turn
// whose tiles are still on the board goes back with the turn before it.
TEST(TakeBack, APlayAfterATakeBackIsTakenBackAgainAndLaidTilesGoWithIt)
{
    TrainingGame f;
    playTwoTiles(f, CentreSquare, CentreSquare + 1);
    const GameState second = f.game();
    playTwoTiles(f, CentreSquare + BoardSize, CentreSquare + 2 * BoardSize);
    takeBack(f.program);
    playTwoTiles(f, CentreSquare - BoardSize, CentreSquare - 2 * BoardSize);
    takeBack(f.program);
    EXPECT_EQ(f.game(), withClocksOf(second, f.game()));

    const int tile = tileInSlot(f.game(), 1, 1);
    ASSERT_TRUE(dropOnSquare(f.program, tile, CentreSquare + 2, 'E'));
    takeBack(f.program);
    EXPECT_EQ(tileOnSquare(f.game(), CentreSquare), NoTile);
    EXPECT_EQ(tileOnSquare(f.game(), CentreSquare + 2), NoTile);
    EXPECT_EQ(f.game().turnNumber, 1);
    EXPECT_FALSE(canTakeBack(f.program));
}

// Only a game of one player takes turns back, and only while it goes on.
TEST(TakeBack, NoTurnIsTakenBackBetweenTwoPlayersOrOnceTheGameIsOver)
{
    GameFixture classic;
    classic.start(GameMode::Classic, 1);
    classic.program.settings.wordChecking = 2;
    playTwoTiles(classic, CentreSquare, CentreSquare + 1);
    EXPECT_FALSE(canTakeBack(classic.program));

    TrainingGame over;
    playTwoTiles(over, CentreSquare, CentreSquare + 1);
    ASSERT_TRUE(canTakeBack(over.program));
    over.game().gameOver = true;
    EXPECT_FALSE(canTakeBack(over.program));
    const GameState ended = over.game();
    takeBack(over.program);
    EXPECT_EQ(over.game(), ended);
}
