/*
 * Checks what happens when a laid play is counted and confirmed: scores, averages written with the
 * locale's decimal separator, the history line, locked tiles, commands, the delayed refill and
 * clock, cancelling, warnings for words missing from the list, the turn counting of Classic and
 * the choice of earner in Duplicate. layTwelvePoints builds a twelve-point play on a committed
 * word, and countAndAnswer queues the answer before counting, since the count's dialog takes its
 * answer from the queue.
 */
#include <gtest/gtest.h>

#include "dictionary/word_list.h"
#include "game/turns/move_validation.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

// K above a committed A and E below it: the column word KAE, 10 + 1 + 1 = 12 points on plain squares.
void layTwelvePoints(GameFixture& f)
{
    commitWord(f, "CAT", "H7");
    // The rack of whoever moves, so the same play serves every mode.
    f.setRack(rackOfCurrentPlayer(f.game()), "EKORSTU");
    lay(f, "K", "G8");
    lay(f, "E", "I8");
}

void countAndAnswer(GameFixture& f, DialogChoice choice)
{
    // First confirms the play, Second cancels it.
    f.platform.queueChoice(choice);
    countPoints(f.program);
}

}  // namespace

TEST(TurnCommit, TrainingTurnThreeCreditsThePlayerAndWritesTheAverageInTheLocalesSeparator)
{
    // Both run under the France country; the language alone decides the separator.
    const std::pair<QLocale::Language, const char*> locales[] = {{QLocale::English, "14.00"},
                                                                 {QLocale::French, "14,00"}};
    for (const auto& [language, average] : locales) {
        SCOPED_TRACE(average);
        LocaleScope locale(language, QLocale::France);
        GameFixture f;
        f.start(GameMode::Training);
        f.program.settings.wordChecking = 2;
        // Turn 3 with 30 points: 30 + 12 = 42, and 42 over 3 turns = 14.00.
        f.game().turnNumber = 3;
        f.game().player1.score = 30;
        f.game().gameTime = QStringLiteral("00:05:07");
        layTwelvePoints(f);
        countAndAnswer(f, DialogChoice::First);

        const GameState& game = f.game();
        EXPECT_EQ(game.player1.score, 42);
        EXPECT_EQ(game.player1.average, QString::fromLatin1(average));
        EXPECT_EQ(game.turnNumber, 4);
        ASSERT_EQ(game.history.size(), 1);
        // The line holds the turn, player, word, points, average and the game time without its
        // hours.
        EXPECT_EQ(game.history[0], QStringLiteral(" 03  Anne        KAE             12    ") +
                                       QString::fromLatin1(average) + QStringLiteral("  05:07"));
        EXPECT_EQ(game.historyCount, 1);
        EXPECT_EQ(game.gameTotal, 0) << "Training keeps no game total";
        EXPECT_TRUE(game.firstTurnDone);
        EXPECT_TRUE(game.unsavedChanges);
        EXPECT_TRUE(f.program.display.infoLine.isEmpty());
    }
}

TEST(TurnCommit, TheCommitLocksTheTilesAndHandsOnToTheRefillAndTheClock)
{
    GameFixture f;
    f.start(GameMode::Training);
    f.program.settings.wordChecking = 2;
    layTwelvePoints(f);
    countAndAnswer(f, DialogChoice::First);

    const GameState& game = f.game();
    // H8 holds the A committed before; all three tiles of KAE end locked.
    for (const char* square : {"G8", "H8", "I8"})
        EXPECT_TRUE(game.tiles[tileOnSquare(game, squareNamed(square))].locked);
    EXPECT_TRUE(marksAtRest(game));
    const GameDisplay& display = f.program.display;
    EXPECT_TRUE(display.isEnabled(GameCommand::SaveGame));
    EXPECT_FALSE(display.isEnabled(GameCommand::CountPoints));
    EXPECT_FALSE(display.isEnabled(GameCommand::ReturnTiles));
    EXPECT_FALSE(f.platform.busy);
    EXPECT_FALSE(game.turnClockRunning);
    // Two tiles laid leave 5; the refill waits 100 ms of platform time, and the turn clock
    // restarts after a further 1000 ms.
    EXPECT_EQ(rackCount(game, 1), 5);
    f.platform.advance(100);
    EXPECT_EQ(rackCount(game, 1), 7);
    f.platform.advance(1000);
    EXPECT_TRUE(game.turnClockRunning);
}

TEST(TurnCommit, CancelLeavesTheTurnOpen)
{
    GameFixture f;
    f.start(GameMode::Training);
    f.program.settings.wordChecking = 2;
    layTwelvePoints(f);
    // Enabled first, so that the cancel turning it off can be seen.
    f.program.display.setEnabled(GameCommand::SaveGame, true);
    countAndAnswer(f, DialogChoice::Second);

    const GameState& game = f.game();
    EXPECT_FALSE(game.tiles[tileOnSquare(game, squareNamed("G8"))].locked);
    EXPECT_TRUE(marksAtRest(game));
    EXPECT_FALSE(f.program.display.isEnabled(GameCommand::SaveGame));
    EXPECT_FALSE(f.program.display.isEnabled(GameCommand::CountPoints));
    EXPECT_FALSE(f.platform.busy);
    // Nothing of the play was credited or written, and the turn stays 1.
    EXPECT_EQ(game.player1.score, 0);
    EXPECT_EQ(game.historyCount, 0);
    EXPECT_EQ(game.turnNumber, 1);
}

TEST(TurnCommit, OneWarningNamesTheMissingWordsAndThePlayStillCounts)
{
    struct Case {
        const char* shows;
        QByteArray list;
        std::uint8_t wordChecking;
        const char* warning;
    };
    // A at G8 above the X of XQZ on H8 makes the column word AX beside the row word XQZ;
    // wordChecking 2 shows no warning.
    const Case cases[] = {
        {"XQZ is missing, AX is listed", "AX\n", 1,
         "Invalid word !\r\n\r\nXQZ\r\n\r\nis not in the dictionnary.        "},
        {"without a list, rows come before columns", "", 1,
         "Invalid word !\r\n\r\nXQZ\r\nAX\r\n\r\nis not in the dictionnary.        "},
        {"checking cancelled", "", 2, nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shows);
        GameFixture f;
        f.start(GameMode::Training);
        // The word count given to fromText is the number of newlines: 1 for AX, 0 for the empty
        // list.
        f.program.wordList = *WordList::fromText(row.list, static_cast<int>(row.list.count('\n')), LengthRanges{});
        f.program.settings.wordChecking = row.wordChecking;
        commitWord(f, "A", "G8");
        f.setRack(1, "XQZ");
        lay(f, "XQZ", "H8");
        if (row.warning) f.platform.queueAnswer(MessageAnswer::Ok);
        const std::size_t before = f.platform.shown.size();
        countAndAnswer(f, DialogChoice::First);

        // One box for the count's dialog, plus the warning when there is one.
        ASSERT_EQ(f.platform.shown.size(), before + (row.warning ? 2 : 1));
        if (row.warning) {
            const ShownBox& warning = f.platform.shown[before];
            EXPECT_EQ(warning.text, QString::fromLatin1(row.warning));
            EXPECT_EQ(warning.icon, MessageIcon::Information);
            EXPECT_EQ(warning.title, QStringLiteral("Vorbix"));
        }
        // Both words count, each doubled: 28 × 2 + 11 × 2 = 78, so a missing word does not stop
        // the play.
        EXPECT_EQ(f.game().player1.score, (10 + 8 + 10) * 2 + (1 + 10) * 2);
    }
}

TEST(TurnCommit, ClassicCountsOneTurnForAMoveOfEachPlayerFromTheLeader)
{
    LocaleScope locale(QLocale::English, QLocale::UnitedKingdom);
    GameFixture f;
    f.start(GameMode::Classic, 1);
    f.program.settings.wordChecking = 2;
    GameState& game = f.game();
    // Anne leads, so a turn ends when play comes back to her.
    ASSERT_EQ(game.leaderName, QStringLiteral("Anne"));

    f.setRack(1, "CAT");
    lay(f, "CAT", "H7");
    countAndAnswer(f, DialogChoice::First);
    // Anne's move alone leaves the turn at 1 and hands play to Bob; her average is 10 points over
    // one turn.
    EXPECT_EQ(game.turnNumber, 1);
    EXPECT_EQ(game.currentPlayer, 2);
    EXPECT_EQ(f.program.display.infoLine, QStringLiteral("\r\nBob play."));
    EXPECT_TRUE(f.program.display.isEnabled(GameCommand::SkipTurn));
    EXPECT_EQ(game.player1.average, QStringLiteral("10.00"));
    f.platform.advance(1100);

    f.setRack(2, "S");
    lay(f, "S", "H10");
    countAndAnswer(f, DialogChoice::First);
    EXPECT_EQ(game.player2.score, 6);
    // Bob's move completes turn 1, so the number rises to 2, while the history line for it still
    // reads turn 01.
    EXPECT_EQ(game.turnNumber, 2);
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(game.gameTotal, 16);
    EXPECT_EQ(game.gameAverage, QStringLiteral("8.00"));
    EXPECT_TRUE(game.history[1].startsWith(QStringLiteral(" 01  Bob         CATS")));
    f.platform.advance(1100);

    f.setRack(1, "KE");
    lay(f, "K", "G8");
    lay(f, "E", "I8");
    countAndAnswer(f, DialogChoice::First);
    EXPECT_EQ(game.player1.score, 22);
    EXPECT_EQ(game.player1.average, QStringLiteral("11.00")) << "her score over two turns";
    EXPECT_EQ(game.gameAverage, QStringLiteral("7.00"));
    // Anne's second move opens turn 2 and does not raise it.
    EXPECT_EQ(game.turnNumber, 2);
}

TEST(TurnCommit, ClassicPlayersNamedAlikeRaiseTheTurnAfterEveryMove)
{
    GameFixture f;
    f.start(GameMode::Classic, 1);
    f.program.settings.wordChecking = 2;
    f.game().player2.name = QStringLiteral("Anne");
    f.setRack(1, "CAT");
    lay(f, "CAT", "H7");
    countAndAnswer(f, DialogChoice::First);
    // With both players named Anne, every move is taken as a return to the leader.
    EXPECT_EQ(f.game().turnNumber, 2);
}

TEST(TurnCommit, DuplicateCreditsThePlayerChosenAndDrawsANewRack)
{
    for (const DialogChoice choice : {DialogChoice::First, DialogChoice::Second, DialogChoice::Closed}) {
        SCOPED_TRACE(static_cast<int>(choice));
        LocaleScope locale(QLocale::English, QLocale::UnitedKingdom);
        GameFixture f;
        f.start(GameMode::Duplicate);
        f.program.settings.wordChecking = 2;
        layTwelvePoints(f);
        const int bagBefore = bagCount(f.game());
        // First answers the count's dialog; the earner dialog then takes the choice, and Closed
        // credits Bob as Second does.
        f.platform.queueChoice(DialogChoice::First);
        countAndAnswer(f, choice);

        const GameState& game = f.game();
        const ShownBox& earnerDialog = lastBox(f);
        EXPECT_EQ(earnerDialog.text, QStringLiteral("Who earn the points ?"));
        EXPECT_EQ(earnerDialog.choices, (QStringList{QStringLiteral("Anne"), QStringLiteral("Bob")}));
        const int earner = choice == DialogChoice::First ? 1 : 2;
        const Player& credited = playerOf(game, earner);
        EXPECT_EQ(credited.score, 12);
        EXPECT_EQ(credited.turnsCounted, 1);
        EXPECT_EQ(credited.average, QStringLiteral("12.00"));
        EXPECT_EQ(playerOf(game, 3 - earner).score, 0);
        EXPECT_EQ(playerOf(game, 3 - earner).turnsCounted, 0);
        EXPECT_EQ(game.gameTotal, 12);
        // Duplicate keeps player 1 to move whoever earned the points.
        EXPECT_EQ(game.currentPlayer, 1);
        EXPECT_EQ(game.turnNumber, 2);
        EXPECT_EQ(f.program.display.infoLine, credited.name + QStringLiteral(" earns 12  points."));
        EXPECT_TRUE(game.history[0].startsWith(QStringLiteral(" 01  ") + credited.name));
        // The five tiles left on the rack go back to the bag, and a new rack of 7 is drawn after
        // 100 ms.
        EXPECT_EQ(rackCount(game, 1), 0);
        EXPECT_EQ(bagCount(game), bagBefore + 5);
        f.platform.advance(100);
        EXPECT_EQ(rackCount(game, 1), 7);
    }
}
