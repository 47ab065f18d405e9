/*
 * Exercises the options window's functions against a Program bound to a temporary folder and a
 * scripted platform, with a recording shell and view that count the calls made on them.
 * openOptions builds an OptionsForm from the settings. The step functions change only the form,
 * and closeOptions writes the times, bonus and timing back. Colour, word checking, sound, word
 * list and theme reach the settings as soon as they are chosen. A word-list switch asks first and
 * loads on a timer, so the tests queue answers and advance the platform to run the load.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <optional>

#include "game/program/options.h"
#include "game/program/program.h"
#include "game/program/startup.h"
#include "game/turns/game_clock.h"
#include "game/views/game_view.h"
#include "game/views/shell_view.h"
#include "platform/scripted_platform.h"
#include "storage/own_settings.h"

using namespace vorbix;

namespace {

// Counts error windows and tool-window closings so tests can check how often the program called
// them; the start dialog does nothing.
struct RecordingShell : ShellView {
    int errorWindows = 0;
    int toolWindowClosings = 0;
    void showStartDialog() override {}
    void showErrorWindow() override { ++errorWindows; }
    void closeToolWindows() override { ++toolWindowClosings; }
};

// Counts repaints and focus moves; showing and closing the window do nothing.
struct RecordingView : GameView {
    int repaints = 0;
    int focusMoves = 0;
    void displayChanged() override { ++repaints; }
    void showWindow() override {}
    void moveFocusToSink() override { ++focusMoves; }
    void closeWindow() override {}
};

class Options : public ::testing::Test {
protected:
    QTemporaryDir folder;
    ScriptedPlatform platform;
    Program program{platform, folder.path()};
    RecordingShell shell;
    RecordingView view;

    // The shell and view pointers are set before any test opens the options, because opening and
    // choosing call through them.
    void SetUp() override
    {
        program.shell = &shell;
        program.view = &view;
    }

    // The reminders and bonus go into the settings before opening, because the form is read from
    // the settings at that moment. For example, reminders 03:00 and 03:30 give the time texts 03,
    // 00, 03 and 30.
    OptionsForm formWith(const QString& reminder1, const QString& reminder2, int bonus)
    {
        program.settings.reminder1 = reminder1;
        program.settings.reminder2 = reminder2;
        program.settings.sevenTileBonus = static_cast<std::int16_t>(bonus);
        return openOptions(program);
    }
};

}  // namespace

TEST_F(Options, StepsStopAtTheirLimits)
{
    // One step: box names the time box, or none for the bonus, and shownAfter is the text that box
    // must show after one step in direction.
    struct Row {
        const char* what;
        const char* reminder;
        int bonus;
        std::optional<TimeBox> box;  // none: the bonus
        int direction;
        const char* shownAfter;
    };
    // The rows set these limits: minutes 0 to 15, seconds 0 to 59, and bonus 0 to 100 in steps of
    // 10. Minutes and seconds are shown as two digits, the bonus without padding.
    const Row rows[] = {
        {"minutes at 15, +", "15:00", 50, TimeBox::Minutes1, +1, "15"},
        {"minutes at 14, +", "14:00", 50, TimeBox::Minutes1, +1, "15"},
        {"minutes at 0, -", "00:30", 50, TimeBox::Minutes1, -1, "00"},
        {"minutes at 3, -", "03:30", 50, TimeBox::Minutes1, -1, "02"},
        {"seconds at 59, +", "03:59", 50, TimeBox::Seconds1, +1, "59"},
        {"seconds at 58, +", "03:58", 50, TimeBox::Seconds1, +1, "59"},
        {"seconds at 0, -", "03:00", 50, TimeBox::Seconds1, -1, "00"},
        {"seconds of the second row at 9, +", "03:09", 50, TimeBox::Seconds2, +1, "10"},
        {"bonus at 100, +", "03:00", 100, std::nullopt, +1, "100"},
        {"bonus at 90, +", "03:00", 90, std::nullopt, +1, "100"},
        {"bonus at 0, -", "03:00", 0, std::nullopt, -1, "0"},
        {"bonus at 50, -", "03:00", 50, std::nullopt, -1, "40"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Both reminders get the row's time, so either row of boxes starts from it.
        OptionsForm form = formWith(QString::fromLatin1(row.reminder), QString::fromLatin1(row.reminder), row.bonus);
        const OptionsForm before = form;
        const bool accepted = row.box ? stepTime(form, *row.box, row.direction) : stepBonus(form, row.direction);
        // A TimeBox value indexes timeTexts: the first reminder's minutes and seconds come first,
        // then the second reminder's.
        const QString shown = row.box ? form.timeTexts[static_cast<int>(*row.box)] : form.bonusText;
        EXPECT_EQ(shown, QString::fromLatin1(row.shownAfter));
        // A step returns true exactly when it changed the form. At a limit, such as minutes at 15
        // going up, the form equals its copy and the step returns false.
        EXPECT_EQ(accepted, !(form == before));
    }
}

TEST_F(Options, DefaultOptionRestoresAllButTheListAndThenStepsFromThere)
{
    // Every setting starts away from its default, so each restored value shows a change.
    program.settings.wordListChoice = 3;
    program.settings.boardColour = 4;
    program.settings.wordChecking = 2;
    program.settings.soundOn = 1;
    program.settings.timingOn = 1;
    OptionsForm form = formWith(QStringLiteral("12:15"), QStringLiteral("14:45"), 80);
    // Restores the defaults in both the form and the settings, except the word list, which stays
    // 3.
    restoreDefaultOptions(program, form);

    EXPECT_EQ(form.bonusText, QStringLiteral("50"));
    EXPECT_EQ(form.timeTexts, (std::array<QString, 4>{QStringLiteral("03"), QStringLiteral("00"), QStringLiteral("03"),
                                                       QStringLiteral("30")}));
    EXPECT_EQ(form.colour, 1);
    EXPECT_FALSE(form.checkingCancelled);
    EXPECT_FALSE(form.timingTicked);
    EXPECT_FALSE(form.soundTicked);
    EXPECT_EQ(form.wordList, 3);
    EXPECT_EQ(program.settings.boardColour, 1);
    EXPECT_EQ(program.settings.wordChecking, 1);
    EXPECT_EQ(program.settings.soundOn, 0);
    EXPECT_EQ(program.settings.wordListChoice, 3);
    EXPECT_EQ(program.settings.timingOn, 1) << "stored only when the window closes";

    // The bonus counter is reset as well: the next step goes from 50 to 60, not from 80 to 90.
    EXPECT_TRUE(stepBonus(form, +1));
    EXPECT_EQ(form.bonusText, QStringLiteral("60"));
}

TEST_F(Options, ClosingWithTimingUntickedKeepsTheTimesShown)
{
    program.settings.timingOn = 1;
    OptionsForm form = formWith(QStringLiteral("03:00"), QStringLiteral("03:30"), 50);
    EXPECT_TRUE(form.timingTicked);
    // Opening marks the options open, closes the tool windows once and moves the focus once.
    EXPECT_TRUE(program.optionsOpen);
    EXPECT_EQ(shell.toolWindowClosings, 1);
    EXPECT_EQ(view.focusMoves, 1);

    // The first reminder's seconds go from 00 to 01 and the bonus from 50 to 60. Unticking timing
    // changes only the form until the window closes.
    stepTime(form, TimeBox::Seconds1, +1);
    stepBonus(form, +1);
    tickTiming(form, false);
    EXPECT_EQ(program.settings.timingOn, 1);
    closeOptions(program, form);

    // Closing stores timing as off, yet it still writes the times shown and the bonus.
    EXPECT_EQ(program.settings.timingOn, 0);
    EXPECT_EQ(program.settings.reminder1, QStringLiteral("03:01"));
    EXPECT_EQ(program.settings.reminder2, QStringLiteral("03:30"));
    EXPECT_EQ(program.settings.sevenTileBonus, 60);
    EXPECT_FALSE(program.optionsOpen);
}

TEST_F(Options, ChoicesActOnTheSettingsAtOnce)
{
    OptionsForm form = openOptions(program);
    const int repaints = view.repaints;
    // The colour goes straight to the settings and repaints the main view exactly once.
    chooseBoardColour(program, form, 4);
    EXPECT_EQ(program.settings.boardColour, 4);
    EXPECT_EQ(view.repaints, repaints + 1) << "the main window takes the colour before the options close";

    cancelWordChecking(program, form, true);
    EXPECT_EQ(program.settings.wordChecking, 2);
    tickSound(program, form, true);
    EXPECT_EQ(program.settings.soundOn, 1);
    // The reminder sound is the wav file in the program's folder, played through the platform.
    playReminderSound(program);
    ASSERT_EQ(platform.sounds.size(), 1u);
    EXPECT_EQ(platform.sounds[0], folder.filePath(QStringLiteral("coucou.wav")));
}

TEST_F(Options, UnlistedSettingsSelectNothing)
{
    // These are values no list offers: the form selects entry 0 and leaves the checking box
    // unticked.
    program.settings.wordListChoice = 7;
    program.settings.boardColour = 9;
    program.settings.wordChecking = 5;
    const OptionsForm form = openOptions(program);
    EXPECT_EQ(form.wordList, 0);
    EXPECT_EQ(form.colour, 0);
    EXPECT_FALSE(form.checkingCancelled);
    EXPECT_TRUE(wordListName(form.wordList).isEmpty());
    EXPECT_EQ(program.settings.wordChecking, 5) << "an untouched box leaves the setting as read";
}

// A hand-edited reminder that is not a number: the box shows it as it stands
// and its counter starts at 0, so that the reminder is kept unless stepped.
TEST_F(Options, ReminderTextsThatAreNoNumbersAreShownAsTheyStand)
{
    // Each reminder splits at its colon into two texts that are kept as written. The expected
    // counters take -5 as 5 and the other three texts, which are not numbers, as 0.
    OptionsForm form = formWith(QStringLiteral("ab:c5"), QStringLiteral("-5:7x"), 50);
    EXPECT_EQ(form.timeTexts, (std::array<QString, 4>{QStringLiteral("ab"), QStringLiteral("c5"), QStringLiteral("-5"),
                                                       QStringLiteral("7x")}));
    EXPECT_EQ(form.timeCounters, (std::array<int, 4>{0, 0, 5, 0}));
    // Minutes at counter 0 cannot go lower, so this step is refused.
    EXPECT_FALSE(stepTime(form, TimeBox::Minutes1, -1));

    // An untouched copy closes with both reminders written back exactly as read.
    OptionsForm untouched = form;
    closeOptions(program, untouched);
    EXPECT_EQ(program.settings.reminder1, QStringLiteral("ab:c5"));
    EXPECT_EQ(program.settings.reminder2, QStringLiteral("-5:7x"));

    // Stepping rewrites only the stepped part: 0 + 1 gives 01 before c5, and 5 − 1 gives 04 before
    // 7x.
    EXPECT_TRUE(stepTime(form, TimeBox::Minutes1, +1));
    EXPECT_TRUE(stepTime(form, TimeBox::Minutes2, -1));
    closeOptions(program, form);
    EXPECT_EQ(program.settings.reminder1, QStringLiteral("01:c5"));
    EXPECT_EQ(program.settings.reminder2, QStringLiteral("04:7x"));
}

TEST_F(Options, SwitchingTheListAsksThenLoadsAndTells)
{
    // fileThere puts the list file in the folder, missingBefore marks the list as missing at
    // start-up, and confirmationShown says whether a loaded box follows the load.
    struct Row {
        const char* what;
        bool fileThere;
        bool missingBefore;
        bool confirmationShown;
    };
    const Row rows[] = {
        {"list loaded", true, false, true},
        {"first switch after a missing list at start-up", true, true, false},
        {"missing list", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir rowFolder;
        ScriptedPlatform rowPlatform;
        Program rowProgram{rowPlatform, rowFolder.path()};
        RecordingShell rowShell;
        rowProgram.shell = &rowShell;
        rowProgram.wordListMissing = row.missingBefore;
        if (row.fileThere) {
            // The list is copied from the test data, so a real file of 13230 words is loaded.
            ASSERT_TRUE(QFile::copy(QStringLiteral(VORBIX_DATA "/vorbix3.ret"), rowFolder.filePath(QStringLiteral("vorbix3.ret"))));
        }
        OptionsForm form = openOptions(rowProgram);

        // Yes to the question: the choice and the form change at once, and the platform stays busy
        // while the load waits on a timer.
        rowPlatform.queueAnswer(MessageAnswer::Yes);
        switchWordList(rowProgram, form, 3);
        EXPECT_EQ(rowPlatform.shown.back().text, QStringLiteral("Load the spanish dictionnary ?      "));
        EXPECT_EQ(rowPlatform.shown.back().buttons, MessageButtons::YesNo);
        EXPECT_EQ(rowProgram.settings.wordListChoice, 3);
        EXPECT_EQ(form.wordList, 3);
        EXPECT_TRUE(rowPlatform.busy);

        // Answers are queued in the order the boxes come: the loader's error first, then any
        // confirmation.
        if (!row.fileThere) rowPlatform.queueAnswer(MessageAnswer::Ok);  // the loader's own message
        if (row.confirmationShown) rowPlatform.queueAnswer(MessageAnswer::Ok);
        // Advancing the platform by 200 runs the pending load, which must clear both the busy
        // state and the missing flag.
        rowPlatform.advance(200);
        EXPECT_TRUE(rowPlatform.allAnswersUsed());
        EXPECT_FALSE(rowPlatform.busy);
        EXPECT_FALSE(rowProgram.wordListMissing);
        EXPECT_EQ(rowProgram.settings.wordListChoice, 3) << "the choice stays, loaded or not";
        EXPECT_EQ(rowShell.errorWindows, row.fileThere ? 0 : 1);
        EXPECT_EQ(rowProgram.wordList.count(), row.fileThere ? 13230 : 0);
        const QString lastText = rowPlatform.shown.back().text;
        // When the file is there but no confirmation follows, the question is still the last box
        // shown.
        const QString expectedLast = row.confirmationShown ? QStringLiteral("Dictionnary loaded.      ")
                                     : row.fileThere       ? QStringLiteral("Load the spanish dictionnary ?      ")
                                                           : QStringLiteral("Erreur n° 53 - 101\r\nThe dictionary can not be loaded. ");
        EXPECT_EQ(rowPlatform.shown.back().text, expectedLast);
    }
}

TEST_F(Options, NoToASwitchChangesNothing)
{
    OptionsForm form = openOptions(program);
    // No to the question: the settings and the form keep list 1, and no load is scheduled.
    platform.queueAnswer(MessageAnswer::No);
    switchWordList(program, form, 2);
    EXPECT_EQ(platform.shown.back().text, QStringLiteral("Load the french dictionnary ?      "));
    EXPECT_EQ(program.settings.wordListChoice, 1);
    EXPECT_EQ(form.wordList, 1);
    EXPECT_EQ(platform.pendingTimers(), 0);
}

// The look is kept at once in vorbix.ini, never in option.ret, read back at the next start,
// and left as chosen by "Default option"; a name the game does not know reads as none chosen.
TEST_F(Options, ThemeIsKeptInTheProgramsOwnSettings)
{
    // The program's own settings file in the folder, which holds no theme before a choice is made.
    const QString own = folder.filePath(QStringLiteral("vorbix.ini"));
    EXPECT_EQ(readBoardTheme(own), std::nullopt);
    OptionsForm form = openOptions(program);
    EXPECT_EQ(form.theme, std::nullopt);
    const int repaints = view.repaints;
    chooseTheme(program, form, BoardTheme::Marked);
    EXPECT_EQ(form.theme, BoardTheme::Marked);
    EXPECT_EQ(program.chosenTheme, BoardTheme::Marked);
    EXPECT_GT(view.repaints, repaints);
    EXPECT_EQ(readBoardTheme(own), BoardTheme::Marked);
    restoreDefaultOptions(program, form);
    closeOptions(program, form);
    EXPECT_EQ(readBoardTheme(own), BoardTheme::Marked);
    EXPECT_FALSE(QFile::exists(program.settingsPath()));

    // A second Program on the same folder must read the theme back during its start-up.
    Program next{platform, folder.path()};
    // The next start has no option.ret here: its box is answered.
    platform.queueAnswer(MessageAnswer::Ok);
    ASSERT_TRUE(beginStartUp(next));
    EXPECT_EQ(next.chosenTheme, BoardTheme::Marked);
    EXPECT_EQ(openOptions(next).theme, BoardTheme::Marked);

    // Written through QSettings in INI format under display/theme, the key whose value
    // readBoardTheme reports.
    QSettings file(own, QSettings::IniFormat);
    file.setValue(QStringLiteral("display/theme"), QStringLiteral("sepia"));
    file.sync();
    EXPECT_EQ(readBoardTheme(own), std::nullopt);
}
