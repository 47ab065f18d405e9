/*
 * Drives the main window's clocks from a one-second tick. clockTick counts a second only while
 * clockActive is set. It then tests the two reminders against the turn time, and followGame aligns
 * clockActive with turnClockRunning. startTurnClockLater clears turnClockRunning and sets it again
 * 1100 ms later. A matching reminder arms a timer that calls giveReminder half a second later. The
 * game clock text advances through nextSecond, which rolls over once a day.
 */
#include "game/turns/game_clock.h"

#include <QCoreApplication>
#include <QStringList>

#include "game/program/program.h"
#include "game/views/view_updates.h"
#include "model/line_break.h"
#include "platform/platform.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

void countSecond(GameState& game)
{
    // Seconds and minutes are formatted before the rollover test, so the tick that reaches 59
    // still shows it. For example, 00:04:58 becomes 00:04:59 and leaves turnSeconds at -1 and
    // minutes at 5; the next tick shows 00:05:00.
    game.turnSeconds += 1;
    const QString seconds = twoDigits(game.turnSeconds);
    const QString minutes = twoDigits(game.turnMinutes);
    if (seconds == QLatin1String("59")) {
        // The next tick shows "00".
        game.turnSeconds = -1;
        game.turnMinutes += 1;
        if (minutes == QLatin1String("59")) {
            game.turnMinutes = 0;
            game.turnHours += 1;
        }
    }
    game.turnTime = twoDigits(game.turnHours) + QLatin1Char(':') + minutes + QLatin1Char(':') + seconds;
    game.gameTime = nextSecond(game.gameTime);
}

namespace {

// Only minutes and seconds are compared, so a reminder also matches past a full hour.
bool reminderMatches(const QString& turnTime, const QString& reminder)
{
    // Characters 3-4 of turnTime are compared with the reminder's first two characters, and
    // turnTime's last two with the reminder's last two. For example, 01:05:00 matches 05:00.
    return turnTime.mid(3, 2) == reminder.left(2) && turnTime.right(2) == reminder.right(2);
}

// A reminder that matched is not tested again until the turn clock has moved
// on, so that a clock standing still (a turn ended, a box read at length)
// gives one reminder, not one a second.
void testReminders(Program& program)
{
    GameState& game = *program.game;
    if (game.turnTime != game.remindersTestedAt) {
        game.remindersTestedAt = game.turnTime;
        // A new turn time clears both matched flags, so each reminder can fire again the next time
        // its time comes round.
        game.remindersMatched = {};
    }
    const QString reminders[] = {program.settings.reminder1, program.settings.reminder2};
    for (int number = 1; number <= 2; ++number) {
        if (game.remindersMatched[number] || !reminderMatches(game.turnTime, reminders[number - 1])) continue;
        game.remindersMatched[number] = true;
        game.reminderDue = number;
        // Any pending reminder timer is stopped first, so at most one reminder waits. When both
        // reminders match on the same tick, reminder 2 is the one given.
        program.platform.stopTimer(program.reminderTimer);
        program.reminderTimer = runLaterInGame(program, 500, [&program] { giveReminder(program); });
    }
}

void followGame(GameState& game)
{
    // clockActive follows turnClockRunning one tick late: the tick on which the clock restarts
    // counts nothing, and the next tick counts.
    if (!game.clockActive && game.turnClockRunning) {
        game.clockActive = true;
    } else if (game.clockActive && !game.turnClockRunning) {
        // Stopping resets seconds and minutes, so shownTurnTime shows 00:00. Hours and turnTime
        // are left as they were.
        game.clockActive = false;
        game.turnSeconds = 0;
        game.turnMinutes = 0;
    }
}

}  // namespace

QString nextSecond(const QString& timeOfDay)
{
    const QStringList parts = timeOfDay.split(QLatin1Char(':'));
    int seconds = 0;
    // Text that does not split into three parts counts as 0 seconds, which gives 00:00:01.
    if (parts.size() == 3) seconds = parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt();
    // The first modulo folds values of a day or more. The second wraps the last second: 23:59:59
    // is 86399, plus one is 86400, which becomes 0.
    seconds = (seconds % SecondsPerDay + 1) % SecondsPerDay;
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds / 60 % 60) + QLatin1Char(':') +
           twoDigits(seconds % 60);
}

void clockTick(Program& program)
{
    GameState& game = *program.game;
    // Counting comes before followGame, so a reset made by followGame is in place before the next
    // count.
    if (game.clockActive) countSecond(game);
    testReminders(program);
    followGame(game);
    program.display.turnClock = shownTurnTime(game);
    // Once the game is over, the game clock cell keeps its last value.
    if (!game.gameOver) program.display.gameClock = game.gameTime;
    refreshView(program);
}

QString shownTurnTime(const GameState& game)
{
    const bool nothingCountedYet = game.turnSeconds == 0 && game.turnMinutes == 0;
    if (game.gameOver || !game.turnClockRunning || nothingCountedYet) return QStringLiteral("00:00");
    return game.turnTime.right(5);
}

void startTurnClockLater(Program& program)
{
    program.game->turnClockRunning = false;
    program.display.turnClock = shownTurnTime(*program.game);
    // 1100 ms is longer than the one-second tick, so at least one tick sees the clock stopped and
    // followGame resets the counts.
    runLaterInGame(program, 1100, [&program] { program.game->turnClockRunning = true; });
}

void giveReminder(Program& program)
{
    const GameState& game = *program.game;
    // No reminder is given while the options window is open, while timing is off, or once the game
    // is finished.
    if (program.optionsOpen || program.settings.timingOn == 0 || game.gameOver) return;
    // One box at a time: a reminder that falls due while the player reads another box is not given.
    if (program.platform.boxOpen()) return;
    playReminderSound(program);
    // The time shown is read from the turn cell when the reminder is given, not when it matched.
    const QString shown = program.display.turnClock;
    program.display.infoLine = LineBreak + QCoreApplication::translate("GameClock", "TEMPS >  ") + shown;
    refreshView(program);
    const QString which = game.reminderDue == 1 ? QCoreApplication::translate("GameClock", "Timing, 1st  reminder: ")
                                                : QCoreApplication::translate("GameClock", "Timing, 2nd  reminder: ");
    program.platform.showMessage(
        {which + QCoreApplication::translate("GameClock", "TEMPS >  ") + shown + QString(10, QLatin1Char(' ')),
         QStringLiteral("Vorbix"), MessageIcon::Information, MessageButtons::Ok});
}

void playReminderSound(Program& program)
{
    program.platform.playSound(dataFilePath(program.directory, ReminderSoundFileName));
}

}  // namespace vorbix
