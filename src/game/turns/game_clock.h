#pragma once

#include <QString>

namespace vorbix {

struct GameState;
struct Program;

inline const QString ReminderSoundFileName = QStringLiteral("coucou.wav");

// The one-second tick of the main window: counts, tests the reminders,
// follows the game and updates the clock display.
void clockTick(Program& program);
// The counting step of the tick: one second more on the turn and game clocks.
void countSecond(GameState& game);

// What the turn cell shows: the turn time's minutes and seconds; 00:00 from
// the end of a turn until the next turn's first second is counted, and once
// the game is over.
QString shownTurnTime(const GameState& game);

// A turn has ended: the turn clock stands still and starts again 1100 ms later.
// The turn cell shows 00:00 at once.
void startTurnClockLater(Program& program);

// The reminder armed by the tick, 500 ms after the match.
void giveReminder(Program& program);
// The reminder's sound, from the current directory; a missing file stays silent.
void playReminderSound(Program& program);

// "hh:mm:ss" one second later, after 23:59:59 comes 00:00:00.
QString nextSecond(const QString& timeOfDay);

}  // namespace vorbix
