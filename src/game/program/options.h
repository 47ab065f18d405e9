#pragma once

#include <QString>

#include <array>
#include <optional>

#include "model/board_theme.h"

namespace vorbix {

struct Program;
struct Settings;

// The four time boxes of the options window, row by row.
enum class TimeBox { Minutes1, Seconds1, Minutes2, Seconds2 };
constexpr int TimeBoxCount = 4;

// What the options window shows: its own counters, the texts of its boxes
// and the state of its choices. The window paints it; the functions below
// change it and the settings as the player acts.
struct OptionsForm {
    std::array<int, TimeBoxCount> timeCounters{};
    std::array<QString, TimeBoxCount> timeTexts;
    int bonusCounter = 0;
    QString bonusText;
    // The option button selected, 1 to 4; 0 for none.
    int colour = 0;
    bool checkingCancelled = false;
    bool timingTicked = false;
    bool soundTicked = false;
    // The list in use, 1 to 3, whose button is disabled; 0 names none.
    int wordList = 0;
    // The look chosen for good; none while the desktop's preference decides.
    std::optional<BoardTheme> theme;

    bool operator==(const OptionsForm&) const = default;
};

// "English", "French" or "Spanish"; empty for any other choice.
QString wordListName(int choice);

// The controls as the settings set them. A reminder part that is not a
// number counts as 0 but is shown as it stands, so that closing the window
// without touching it keeps the reminder as it was.
OptionsForm optionsFormOf(const Settings& settings);

// "Options" in the main window: the tool windows close, the reminders wait
// until the options window closes.
OptionsForm openOptions(Program& program);

// Act at once on the settings; the main window is repainted in the new colour.
void chooseBoardColour(Program& program, OptionsForm& form, int colour);
// Kept at once in vorbix.ini, beside option.ret; "Default option" leaves it.
void chooseTheme(Program& program, OptionsForm& form, BoardTheme theme);
void cancelWordChecking(Program& program, OptionsForm& form, bool cancelled);
void tickSound(Program& program, OptionsForm& form, bool ticked);
// Only enables or greys the time steps: the setting changes when the window closes.
void tickTiming(OptionsForm& form, bool ticked);

// One step up (+1) or down (-1); a step refused by the shown value changes
// nothing and returns false.
bool stepTime(OptionsForm& form, TimeBox box, int direction);
bool stepBonus(OptionsForm& form, int direction);

// "Default option": everything but the word list and the names.
void restoreDefaultOptions(Program& program, OptionsForm& form);

// Asks before switching; the list is loaded 100 ms later and the result
// told 100 ms after that, so that the window repaints in between.
void switchWordList(Program& program, OptionsForm& form, int choice);

// The window closes: the reminders, the timing, the sound and the bonus are stored.
void closeOptions(Program& program, const OptionsForm& form);

}  // namespace vorbix
