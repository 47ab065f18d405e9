/*
 * Drives exchangeLetters through a GameFixture whose scripted platform answers dialogs from queued
 * texts and answers, records every box shown and runs timers when advanced. Training and Classic
 * games are checked for what is traded, what is asked and shown, the history line, the turn and
 * the refill of the rack, which comes only from a timer after the exchange.
 */
#include <gtest/gtest.h>

#include "game/turns/pass_and_exchange.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

TEST(LetterExchange, TrainingSendsTheChosenLettersBackAndRefillsTheRack)
{
    GameFixture f;
    f.start(GameMode::Training);
    f.setRack(1, "AEERST?");
    const int bag = bagCount(f.game());
    // Lower case is accepted; E, E and the blank go back.
    f.platform.queueText(QStringLiteral("ee?"));
    exchangeLetters(f.program);

    const GameState& game = f.game();
    const ShownBox& question = lastBox(f);
    EXPECT_EQ(question.kind, ShownBox::Kind::Input);
    EXPECT_EQ(question.text, QStringLiteral("\r\nTrade a letter off."));
    EXPECT_EQ(question.title, QStringLiteral("Vorbix"));
    EXPECT_EQ(question.position, QPoint(300, 300));
    // AEERST? less E, E and ? leaves ARST, and the bag grows by those 3.
    EXPECT_EQ(rackText(game, 1), QStringLiteral("ARST"));
    EXPECT_EQ(bagCount(game), bag + 3);
    EXPECT_EQ(game.history, QStringList{QStringLiteral(" 01  trade letters off.")});
    EXPECT_EQ(game.turnNumber, 2);
    EXPECT_FALSE(game.turnClockRunning);
    // The refill waits on a timer: after 100 the rack is back to 7 and the bag to its count
    // before.
    f.platform.advance(100);
    EXPECT_EQ(rackCount(game, 1), 7);
    EXPECT_EQ(bagCount(game), bag);
}

TEST(LetterExchange, AnEmptyAnswerGivesTheExchangeUp)
{
    GameFixture f;
    f.start(GameMode::Training);
    f.setRack(1, "TSREEA?");
    f.platform.queueText(QString());
    exchangeLetters(f.program);
    // The question's default is the rack in slot order, while rackText gives it sorted.
    EXPECT_EQ(lastBox(f).defaultText, QStringLiteral("TSREEA?")) << "the rack in slot order";
    EXPECT_EQ(rackText(f.game(), 1), QStringLiteral("AEERST?"));
    EXPECT_EQ(f.game().historyCount, 0);
    EXPECT_EQ(f.game().turnNumber, 1);
    EXPECT_EQ(f.platform.pendingTimers(), 1) << "only the clock tick: no refill";
}

TEST(LetterExchange, ALetterNotOnTheRackIsRefusedAndTheAnswerAskedAgain)
{
    GameFixture f;
    f.start(GameMode::Training);
    f.setRack(1, "AEERST?");
    f.platform.queueText(QStringLiteral("EZ"));
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.queueText(QStringLiteral("E"));
    exchangeLetters(f.program);

    // The refusal is the box before the last, which is the question asked again with the wrong
    // answer as its default.
    const ShownBox& refusal = f.platform.shown[f.platform.shown.size() - 2];
    EXPECT_EQ(refusal.text, QStringLiteral("Wrong keyboarding :\r\nthe letter Z can not be selected.       "));
    EXPECT_EQ(refusal.title, QStringLiteral("Error"));
    EXPECT_EQ(refusal.icon, MessageIcon::Error);
    EXPECT_EQ(lastBox(f).kind, ShownBox::Kind::Input);
    EXPECT_EQ(lastBox(f).defaultText, QStringLiteral("EZ"));
    // Only the second answer counts: one E goes, and one history line is written.
    EXPECT_EQ(rackText(f.game(), 1), QStringLiteral("AERST?"));
    EXPECT_EQ(f.game().historyCount, 1);
}

TEST(LetterExchange, EachCharacterSendsBackOneTileAndOccurrenceIsEnough)
{
    GameFixture f;
    f.start(GameMode::Training);
    f.setRack(1, "AEERST?");
    f.platform.queueText(QStringLiteral("aa"));
    exchangeLetters(f.program);
    // Two a against one A: one tile goes, the rack is left with six, and no refusal is shown.
    EXPECT_EQ(rackText(f.game(), 1), QStringLiteral("EERST?"));
}

TEST(LetterExchange, MoreThanSevenCharactersAreReportedAndNothingIsTraded)
{
    GameFixture f;
    f.start(GameMode::Training);
    f.setRack(1, "AEERST");
    f.platform.queueText(QStringLiteral("AEERSTEE"));
    exchangeLetters(f.program);
    // Eight characters are more than a rack holds; an error report is located and the rack kept,
    // yet a refill is still requested, so the six-tile rack reaches 7.
    EXPECT_EQ(f.program.errorReport.location, QStringLiteral("105"));
    EXPECT_EQ(rackText(f.game(), 1), QStringLiteral("AEERST"));
    EXPECT_EQ(f.game().historyCount, 0);
    f.platform.advance(100);
    EXPECT_EQ(rackCount(f.game(), 1), 7) << "the refill was requested";
}

TEST(LetterExchange, ClassicAsksFirstAndHandsTheTurnOver)
{
    GameFixture f;
    f.start(GameMode::Classic, 2);
    f.setRack(2, "AEERST?");
    f.setRack(1, "KLMNOPQ");
    lay(f, "EA", "H7");
    // Player 2 has tiles laid on the board when asked; Cancel takes them back to the rack and
    // keeps the turn.
    f.platform.queueAnswer(MessageAnswer::Cancel);
    exchangeLetters(f.program);
    EXPECT_EQ(lastBox(f).defaultButton, 1) << "Cancel is the default";
    EXPECT_EQ(rackText(f.game(), 2), QStringLiteral("AEERST?")) << "the tiles laid are back on the rack";
    EXPECT_EQ(f.game().currentPlayer, 2);

    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.queueText(QStringLiteral("T"));
    exchangeLetters(f.program);
    const ShownBox& question = lastBox(f);
    EXPECT_EQ(question.title, QStringLiteral("Trade a letter off"));
    EXPECT_EQ(question.text,
              QStringLiteral("Select the letters you want to trade off.\r\n\r\nWarning : if you change one or "
                             "all the letters of your strand, you pass the deal and do not earn any point."));
    EXPECT_FALSE(question.position.has_value());
    EXPECT_EQ(f.game().history, QStringList{QStringLiteral(" 01  Bob : trade letters off.")});
    EXPECT_EQ(f.game().currentPlayer, 1);
    // The turn number grows only when play comes back to player 2, who leads, as the last exchange
    // shows.
    EXPECT_EQ(f.game().turnNumber, 1) << "Anne is not the leader";
    EXPECT_EQ(f.program.display.infoLine, QStringLiteral("\r\nAnne play."));
    f.platform.advance(100);
    // After the refill only the rack of the player now to play is shown.
    EXPECT_TRUE(f.program.display.rackShown[1]);
    EXPECT_FALSE(f.program.display.rackShown[2]);
    EXPECT_EQ(rackCount(f.game(), 2), 7);

    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.queueText(QStringLiteral("K"));
    exchangeLetters(f.program);
    // This player's title ends with a full stop, unlike the one player 2 got.
    EXPECT_EQ(f.platform.shown.back().title, QStringLiteral("Trade a letter off."));
    EXPECT_EQ(f.game().turnNumber, 2) << "Bob leads";
}

TEST(LetterExchange, AnInvalidCharacterGivesTheExchangeUp)
{
    struct Case {
        GameMode mode;
        int player;
        const char* message;
    };
    // Training and player 2 in Classic share one wording of the warning; player 1 in Classic gets
    // another.
    const Case cases[] = {
        {GameMode::Training, 1, "The 1 character is not valid."},
        {GameMode::Classic, 1, "The character 1 is not valid."},
        {GameMode::Classic, 2, "The 1 character is not valid."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.message);
        GameFixture f;
        f.start(row.mode, row.player);
        f.setRack(row.player, "AEERST?");
        if (row.mode == GameMode::Classic) f.platform.queueAnswer(MessageAnswer::Ok);
        // The digit gives up the whole exchange, the valid E included; the last queued Ok answers
        // the warning.
        f.platform.queueText(QStringLiteral("E1"));
        f.platform.queueAnswer(MessageAnswer::Ok);
        exchangeLetters(f.program);
        EXPECT_EQ(lastBox(f).text, QString::fromLatin1(row.message));
        EXPECT_EQ(lastBox(f).icon, MessageIcon::Warning);
        EXPECT_EQ(lastBox(f).title, QStringLiteral("Vorbix"));
        EXPECT_EQ(rackText(f.game(), row.player), QStringLiteral("AEERST?"));
        EXPECT_EQ(f.game().currentPlayer, row.player);
        EXPECT_EQ(f.game().historyCount, 0);
    }
}
