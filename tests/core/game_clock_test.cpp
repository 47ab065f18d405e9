#include <gtest/gtest.h>

#include "game/game_clock.h"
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
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.advance(4 * 60 * 1000);

    ASSERT_EQ(f.platform.sounds.size(), 2u);
    EXPECT_TRUE(f.platform.sounds[0].endsWith(QStringLiteral("coucou.wav")));
    const auto& shown = f.platform.shown;
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].text, QStringLiteral("Timing, 1st  reminder: TEMPS >  03:00          "));
    EXPECT_EQ(shown.back().text, QStringLiteral("Timing, 2nd  reminder: TEMPS >  03:30          "));
    EXPECT_EQ(f.program.display.infoLine, QStringLiteral("\r\nTEMPS >  03:30"));
    EXPECT_TRUE(f.platform.allAnswersUsed());
}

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
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.advance(6000);
    ASSERT_EQ(f.platform.sounds.size(), 1u);
    EXPECT_TRUE(f.platform.shown.back().text.startsWith(QStringLiteral("Timing, 2nd  reminder: ")));
}

TEST(GameClock, TurnClockShowsMinutesAndSecondsAndWrapsTheHour)
{
    GameFixture f;
    f.start(GameMode::Training);
    GameState& game = f.game();
    game.clockActive = true;
    game.turnMinutes = 59;
    game.turnSeconds = 57;
    for (const char* shown : {"59:58", "59:59", "00:00", "00:01"}) {
        clockTick(f.program);
        EXPECT_EQ(f.program.display.turnClock, QString::fromLatin1(shown));
    }
    EXPECT_EQ(game.turnHours, 1);
}

TEST(GameClock, GameTimeWrapsAfterMidnightAndFreezesDisplayAtTheEnd)
{
    EXPECT_EQ(nextSecond(QStringLiteral("23:59:59")), QStringLiteral("00:00:00"));
    EXPECT_EQ(nextSecond(QStringLiteral("00:00:59")), QStringLiteral("00:01:00"));
    EXPECT_EQ(nextSecond(QStringLiteral("41:00:00")), QStringLiteral("17:00:01")) << "a bogus saved time keeps running";

    GameFixture f;
    f.start(GameMode::Training);
    f.platform.advance(5000);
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
    EXPECT_EQ(f.program.display.turnClock, QStringLiteral("00:09"));
    startTurnClockLater(f.program);
    f.platform.advance(1000);
    EXPECT_FALSE(f.game().clockActive);
    f.platform.advance(3000);
    EXPECT_TRUE(f.game().clockActive);
    EXPECT_EQ(f.program.display.turnClock, QStringLiteral("00:02")) << "the turn clock starts again from zero";
    EXPECT_EQ(f.program.display.gameClock, QStringLiteral("00:00:12")) << "the game clock stands still between turns";
}
