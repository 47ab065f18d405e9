/*
 * Each test drives a GameFixture whose scripted platform runs simulated milliseconds through
 * advance, and checks the turn clock, the game clock and the timed reminders. Reminders show up as
 * entries in platform.sounds and platform.shown. Each shown box uses one answer queued beforehand,
 * so tests queue an Ok for every box they expect. The fixture's start already advances 600 ms,
 * while tests that call loadGame themselves count from zero. The comment at the
 * AReminderIsGivenOnceEachTimeItsTimeComes test gives the tick times (00:01 at 2 s).
 */
#include <gtest/gtest.h>

#include "game/turns/game_clock.h"
#include "game_fixture.h"

using namespace vorbix;
using vorbix::testing::GameFixture;

TEST(GameClock, RemindersSoundAndShowAtTheirTurnTimes)
{
    GameFixture f;
    f.program.settings.timingOn = 1;
    f.program.settings.reminder1 = QStringLiteral("03:00");
    f.program.settings.reminder2 = QStringLiteral("03:30");
    f.start(GameMode::Training);
    // One Ok is queued for each reminder box; allAnswersUsed at the end proves that both boxes
    // were shown and answered.
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.advance(4 * 60 * 1000);

    // Four minutes pass both reminder times, 03:00 and 03:30, so exactly one sound each is
    // expected.
    ASSERT_EQ(f.platform.sounds.size(), 2u);
    EXPECT_TRUE(f.platform.sounds[0].endsWith(QStringLiteral("coucou.wav")));
    const auto& shown = f.platform.shown;
    ASSERT_GE(shown.size(), 2u);
    // The box texts are compared in full, trailing blanks included, so any change to the message
    // padding breaks this line.
    EXPECT_EQ(shown[shown.size() - 2].text, QStringLiteral("Timing, 1st  reminder: TEMPS >  03:00          "));
    EXPECT_EQ(shown.back().text, QStringLiteral("Timing, 2nd  reminder: TEMPS >  03:30          "));
    // The info line keeps the time of the last reminder that was given.
    EXPECT_EQ(f.program.display.infoLine, QStringLiteral("\r\nTEMPS >  03:30"));
    EXPECT_TRUE(f.platform.allAnswersUsed());
}

// timingOn is not set here. Ten seconds pass the 00:05 reminder, yet no sound may play, while the
// turn clock still moves off 00:00.
TEST(GameClock, TimingOffStillCountsButStaysSilent)
{
    GameFixture f;
    f.program.settings.reminder1 = QStringLiteral("00:05");
    f.start(GameMode::Training);
    f.platform.advance(10 * 1000);
    EXPECT_TRUE(f.platform.sounds.empty());
    EXPECT_NE(f.program.display.turnClock, QStringLiteral("00:00"));
}

TEST(GameClock, BothRemindersAtOneTimeGiveTheSecondsMessageOnce)
{
    GameFixture f;
    f.program.settings.timingOn = 1;
    f.program.settings.reminder1 = QStringLiteral("00:03");
    f.program.settings.reminder2 = QStringLiteral("00:03");
    f.start(GameMode::Training);
    // Only one answer is queued. A second box for the same time would find no answer left.
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.advance(6000);
    // Two reminders at 00:03 give a single sound, and the box shown is the second reminder's.
    ASSERT_EQ(f.platform.sounds.size(), 1u);
    EXPECT_TRUE(f.platform.shown.back().text.startsWith(QStringLiteral("Timing, 2nd  reminder: ")));
}

TEST(GameClock, TurnClockShowsMinutesAndSecondsAndWrapsTheHour)
{
    GameFixture f;
    f.start(GameMode::Training);
    GameState& game = f.game();
    // The counters are set by hand and clockTick is called directly, with no platform time
    // passing, so each call adds exactly one second.
    game.clockActive = true;
    game.turnMinutes = 59;
    game.turnSeconds = 57;
    for (const char* shown : {"59:58", "59:59", "00:00", "00:01"}) {
        // Four ticks from 59:57 pass the hour. The display wraps to 00:00, and the hour goes to
        // turnHours, which is not part of the shown text.
        clockTick(f.program);
        EXPECT_EQ(f.program.display.turnClock, QString::fromLatin1(shown));
    }
    EXPECT_EQ(game.turnHours, 1);
}

TEST(GameClock, GameTimeWrapsAfterMidnightAndFreezesDisplayAtTheEnd)
{
    // nextSecond works on HH:MM:SS text. 23:59:59 wraps to midnight, and 41 hours reduce by 24 to
    // 17.
    EXPECT_EQ(nextSecond(QStringLiteral("23:59:59")), QStringLiteral("00:00:00"));
    EXPECT_EQ(nextSecond(QStringLiteral("00:00:59")), QStringLiteral("00:01:00"));
    EXPECT_EQ(nextSecond(QStringLiteral("41:00:00")), QStringLiteral("17:00:01")) << "a bogus saved time keeps running";

    GameFixture f;
    f.start(GameMode::Training);
    f.platform.advance(5000);
    // The game clock is read before gameOver is set. After three more seconds it must be
    // unchanged, and the turn cell must read 00:00.
    const QString final = f.program.display.gameClock;
    f.game().gameOver = true;
    f.platform.advance(3000);
    EXPECT_EQ(f.program.display.turnClock, QStringLiteral("00:00"));
    EXPECT_EQ(f.program.display.gameClock, final);
}

TEST(GameClock, TurnEndStopsTheClockAndRestartsItLater)
{
    GameFixture f;
    f.start(GameMode::Training);
    f.platform.advance(10'000);
    // 600 ms of start plus 10 s make 10.6 s, which is past the 00:09 tick.
    EXPECT_EQ(f.program.display.turnClock, QStringLiteral("00:09"));
    // This ends the turn. One second later the clock is still off, and it is back on after three
    // more seconds.
    startTurnClockLater(f.program);
    f.platform.advance(1000);
    EXPECT_FALSE(f.game().clockActive);
    f.platform.advance(3000);
    EXPECT_TRUE(f.game().clockActive);
    EXPECT_EQ(f.program.display.turnClock, QStringLiteral("00:02")) << "the turn clock starts again from zero";
    // The two clocks now differ, because the turn clock restarted from zero while the game clock
    // did not count the pause.
    EXPECT_EQ(f.program.display.gameClock, QStringLiteral("00:00:12")) << "the game clock stands still between turns";
}

TEST(GameClock, TheTurnCellShowsZeroFromTheEndOfATurnUntilTheNextCounts)
{
    GameFixture f;
    f.start(GameMode::Training);
    f.platform.advance(10'000);
    startTurnClockLater(f.program);
    // The turn cell is cleared by the call itself. The following two ticks still show 00:00 before
    // counting resumes.
    EXPECT_EQ(f.program.display.turnClock, QStringLiteral("00:00")) << "at once, not at the next tick";
    for (const char* shown : {"00:00", "00:00", "00:01", "00:02"}) {
        f.platform.advance(1000);
        EXPECT_EQ(f.program.display.turnClock, QString::fromLatin1(shown));
    }
}

TEST(GameClock, AReminderIsGivenOnceEachTimeItsTimeComes)
{
    // The clock counts 00:01 at 2 s and 00:05 at 6 s. A turn that ends at
    // 5.6 s stops it at 00:05, where it stands still for two ticks; the next
    // turn counts 00:05 again at 12 s.
    struct Case {
        const char* what;
        const char* reminder;
        int turnEndsAt;
        int until;
        int expectedBoxes;
    };
    const Case cases[] = {
        {"a clock standing still at the reminder's time", "00:05", 5600, 8100, 1},
        {"the same time reached again in the next turn", "00:05", 5600, 13'600, 2},
        {"the start-up default before the first second is counted", "00:00", 0, 15'000, 1},
    };
    for (const Case& c : cases) {
        GameFixture f;
        f.program.settings.timingOn = 1;
        f.program.settings.reminder1 = QString::fromLatin1(c.reminder);
        f.program.settings.reminder2 = QStringLiteral("59:59");
        // loadGame is called directly, so unlike f.start there is no 600 ms advance. The case
        // times count from the load.
        loadGame(f.program, {GameMode::Training, QStringLiteral("Anne"), QString(), 1});
        // One answer more than expected is queued, so a surplus box is still answered and shows up
        // in the counts checked below.
        for (int box = 0; box < c.expectedBoxes + 1; ++box) f.platform.queueAnswer(MessageAnswer::Ok);
        // A turnEndsAt of 0 means the turn never ends. The 00:00 case then runs 15 s and must give
        // its reminder only once.
        if (c.turnEndsAt > 0) {
            f.platform.advance(c.turnEndsAt);
            startTurnClockLater(f.program);
        }
        // The rest of the time is advanced, so the total elapsed time equals until.
        f.platform.advance(c.until - c.turnEndsAt);
        EXPECT_EQ(f.platform.shown.size(), static_cast<std::size_t>(c.expectedBoxes)) << c.what;
        EXPECT_EQ(f.platform.sounds.size(), static_cast<std::size_t>(c.expectedBoxes)) << c.what;
    }
}

TEST(GameClock, NoReminderBoxOverAnotherBox)
{
    GameFixture f;
    f.program.settings.timingOn = 1;  // both reminders at 00:00, as at start-up
    const GameStart start{GameMode::Classic, QStringLiteral("Anne"), QStringLiteral("Bob"), 1};
    loadGame(f.program, start);
    // The leader's box stays open for fifteen seconds while the clock ticks.
    f.platform.queueAnswer(MessageAnswer::Ok);
    // While the leader's box is being answered, the hook advances 15 s, as if the box stayed open
    // while the clock ticked.
    f.platform.afterNextAnswer = [&] { f.platform.advance(15'000); };
    // The 600 ms are the same amount the fixture's start advances before the leader's message.
    f.platform.advance(600);
    f.platform.advance(5000);
    // No reminder box or sound may appear, even though the 00:00 reminder time passes while the
    // leader's box is open.
    ASSERT_EQ(f.platform.shown.size(), 1u) << "the leader's box alone";
    EXPECT_TRUE(f.platform.sounds.empty());
    EXPECT_TRUE(f.program.display.infoLine.startsWith(QStringLiteral("Anne leads.")));
}
