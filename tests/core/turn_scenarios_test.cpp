#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "game/turns/move_validation.h"
#include "game/turns/pass_and_exchange.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

// Whole games played to their end with fixed draws. Every play lays the
// whole rack on the next row of a block of columns 5 to 11, beginning with
// row H through the centre and growing up and down, so that each row forms a
// word across and a cross word with every tile of the row beside it.

namespace {

constexpr int FirstColumn = 4;
constexpr int RowOrder[] = {7, 8, 6, 9, 5, 10, 4, 11, 3, 12, 2, 13, 1, 14, 0};

struct Scenario {
    GameFixture f;
    int nextRow = 0;
    int plays = 0;

    explicit Scenario(GameMode mode, unsigned seed)
    {
        f.platform.seedRandom(seed);
        f.program.settings.wordChecking = 2;
        f.start(mode);
    }

    GameState& game() { return f.game(); }

    // The rack on display goes onto the next row, blanks as E, but for the
    // last `keep` tiles.
    void playRack(DialogChoice earner = DialogChoice::First, int keep = 0)
    {
        const int rack = rackOfCurrentPlayer(game());
        const int row = RowOrder[nextRow++];
        std::vector<int> tiles;
        for (int slot = 1; slot <= RackSize; ++slot)
            if (const int tile = tileInSlot(game(), rack, slot)) tiles.push_back(tile);
        tiles.resize(tiles.size() - keep);
        int column = FirstColumn;
        for (const int tile : tiles) {
            if (isBlank(tile)) f.platform.queueText(QStringLiteral("e"));
            ASSERT_TRUE(dropOnSquare(f.program, tile, squareAt(row, column++)));
        }
        if (column - FirstColumn == RackSize) f.platform.queueAnswer(MessageAnswer::Ok);
        f.platform.queueChoice(DialogChoice::First);
        if (game().mode == GameMode::Duplicate) f.platform.queueChoice(earner);
        if (bagCount(game()) == 0) answerTheEnd();
        const int historyBefore = game().historyCount;
        countPoints(f.program);
        ASSERT_EQ(game().historyCount, historyBefore + 1) << "the play was refused";
        EXPECT_TRUE(marksAtRest(game()));
        ++plays;
    }

    // With the bag empty, laying the whole rack ends the game: the result is
    // told and the high scores are declined.
    void answerTheEnd()
    {
        if (game().mode == GameMode::Classic) f.platform.queueAnswer(MessageAnswer::Ok);
        f.platform.queueAnswer(MessageAnswer::No);
    }

    void pass()
    {
        f.platform.queueAnswer(MessageAnswer::Ok);
        passTurn(f.program);
    }

    // Trades the first three letters of the rack on display.
    void exchange()
    {
        if (game().mode == GameMode::Classic) f.platform.queueAnswer(MessageAnswer::Ok);
        f.platform.queueText(slotLetters().left(3));
        exchangeLetters(f.program);
    }

    QString slotLetters()
    {
        QString letters;
        for (int slot = 1; slot <= RackSize; ++slot)
            if (const int tile = tileInSlot(game(), rackOfCurrentPlayer(game()), slot))
                letters += QChar::fromLatin1(letterOf(game(), tile));
        return letters;
    }

    // The refill and the clock restart of the turn just ended.
    void nextTurn() { f.platform.advance(1200); }

    // Whole racks played until the game ends, which none of these games puts off past fifteen plays.
    void playToTheEnd(const std::function<DialogChoice(int play)>& earner = [](int) { return DialogChoice::First; })
    {
        while (!game().gameOver) {
            ASSERT_LT(plays, 15);
            playRack(earner(plays));
            nextTurn();
        }
    }

    // The points of the move lines of the history, by player name.
    std::map<QString, int> pointsInHistory()
    {
        std::map<QString, int> points;
        for (const QString& line : game().history)
            if (line.size() >= 51) points[line.mid(4, 11).trimmed()] += line.mid(33, 3).trimmed().toInt();
        return points;
    }

    void expectEveryTileLaidAndLocked(int onRacks)
    {
        EXPECT_EQ(bagCount(game()), 0);
        int onBoard = 0;
        for (int square = 1; square <= SquareCount; ++square)
            if (const int tile = tileOnSquare(game(), square)) {
                ++onBoard;
                EXPECT_TRUE(game().tiles[tile].locked);
            }
        EXPECT_EQ(onBoard, TileCount - onRacks);
        EXPECT_TRUE(marksAtRest(game()));
    }
};

}  // namespace

TEST(TurnScenarios, TrainingIsPlayedUntilTheRackStaysEmpty)
{
    Scenario s(GameMode::Training, 11);
    s.playRack();
    s.nextTurn();
    s.exchange();
    s.nextTurn();
    ASSERT_NO_FATAL_FAILURE(s.playToTheEnd());
    const GameState& game = s.game();
    EXPECT_EQ(game.endReason, 11);
    EXPECT_EQ(s.plays, 15);
    EXPECT_EQ(game.turnNumber, 17) << "fifteen plays and one exchange";
    EXPECT_EQ(game.history[1], QStringLiteral(" 02  trade letters off."));
    EXPECT_EQ(game.history.size(), 16);
    EXPECT_EQ(s.pointsInHistory()[QStringLiteral("Anne")], game.player1.score);
    s.expectEveryTileLaidAndLocked(0);
    EXPECT_TRUE(s.f.platform.allAnswersUsed());
}

TEST(TurnScenarios, ClassicEndsWhenOnePlayerHasPlayedOut)
{
    Scenario s(GameMode::Classic, 23);
    s.playRack();
    s.nextTurn();
    s.pass();
    s.nextTurn();
    s.playRack();
    s.nextTurn();
    s.exchange();
    s.nextTurn();
    ASSERT_NO_FATAL_FAILURE(s.playToTheEnd());
    const GameState& game = s.game();
    EXPECT_TRUE(game.endReason == 21 || game.endReason == 22);
    const int winnerOfRacks = game.endReason == 21 ? 1 : 2;
    std::map<QString, int> points = s.pointsInHistory();
    EXPECT_EQ(playerOf(game, winnerOfRacks).score, points[playerOf(game, winnerOfRacks).name] + game.endRackValue);
    EXPECT_EQ(playerOf(game, 3 - winnerOfRacks).score,
              points[playerOf(game, 3 - winnerOfRacks).name] - game.endRackValue);
    EXPECT_EQ(game.history[1], QStringLiteral(" 01  Bob : skip the turn."));
    EXPECT_EQ(game.history[3], QStringLiteral(" 02  Bob : trade letters off."));
    EXPECT_EQ(game.endRackLetters.size(), rackCount(game, 3 - winnerOfRacks));
    s.expectEveryTileLaidAndLocked(rackCount(game, 3 - winnerOfRacks));
    EXPECT_TRUE(s.f.platform.allAnswersUsed());
}

TEST(TurnScenarios, DuplicateDrawsANewRackEveryTurnUntilTheBagIsEmpty)
{
    Scenario s(GameMode::Duplicate, 5);
    s.playRack(DialogChoice::First, 1);
    EXPECT_EQ(rackCount(s.game(), 1), 0);
    EXPECT_EQ(bagCount(s.game()), TileCount - 6) << "the tile kept went back to the bag";
    s.nextTurn();
    ASSERT_NO_FATAL_FAILURE(
        s.playToTheEnd([](int play) { return play % 3 == 0 ? DialogChoice::First : DialogChoice::Second; }));
    const GameState& game = s.game();
    EXPECT_EQ(game.endReason, 31);
    EXPECT_EQ(s.plays, 15);
    EXPECT_EQ(game.player1.turnsCounted, 5);
    EXPECT_EQ(game.player2.turnsCounted, 10);
    std::map<QString, int> points = s.pointsInHistory();
    EXPECT_EQ(game.player1.score, points[QStringLiteral("Anne")]);
    EXPECT_EQ(game.player2.score, points[QStringLiteral("Bob")]);
    EXPECT_EQ(game.gameTotal, game.player1.score + game.player2.score);
    s.expectEveryTileLaidAndLocked(0);
    EXPECT_TRUE(s.f.platform.allAnswersUsed());
}
