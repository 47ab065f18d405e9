/*
 * Runs the options window as an OptionsForm kept beside the Settings. openOptions holds the
 * computer's turn and fills the form, and closeOptions stores the time and bonus boxes and
 * releases it. Colour, word checking, sound and theme reach the settings at once; the times, the
 * timing tick and the bonus wait for the closing. A word-list switch runs in two delayed stages
 * and holds the computer until the second. Best plays reopens only once the window is closed and
 * no switch runs, whichever of the two comes last.
 */
#include "game/program/options.h"

#include <QCoreApplication>

#include <cstdlib>

#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "game/views/shell_view.h"
#include "game/views/view_updates.h"
#include "game/words/word_list_loading.h"
#include "platform/platform.h"
#include "storage/own_settings.h"
#include "storage/settings.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

const QString Title = QStringLiteral("Vorbix");
constexpr int WordListDelayMs = 100;
// One "+" or "-" moves the bonus by this many points.
constexpr int BonusStep = 10;
// A "+" is refused once the shown value is above these.
constexpr int HighestMinuteBeforeStep = 14;
// Minutes 14 step up to 15 and 15 is refused; seconds 58 step up to 59 and 59 is refused.
constexpr int HighestSecondBeforeStep = 58;
// A bonus of 90 steps up to 100, and 100 is refused.
constexpr int HighestBonusBeforeStep = 90;

// What "Default option" restores, box by box.
constexpr std::array<int, TimeBoxCount> DefaultTimes{3, 0, 3, 30};
constexpr int DefaultBonus = 50;
constexpr int DefaultColour = 1;

// The number a box shows; a text that is no number counts as 0.
int numberIn(const QString& text)
{
    bool ok = false;
    // " 7 " gives 7; "ab" or an empty text gives 0.
    const int number = text.trimmed().toInt(&ok);
    return ok ? number : 0;
}

// Pads to two digits: 3 becomes "03", 12 stays "12".
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

bool stepAllowed(const QString& shown, int direction, int highestBeforeStep)
{
    // The shown text decides, not the counter, and a sign is ignored: "-5" counts as 5.
    const int value = std::abs(numberIn(shown));
    // A step down is refused once the shown value is 0.
    return direction > 0 ? value <= highestBeforeStep : value >= 1;
}

bool isMinutes(TimeBox box) { return box == TimeBox::Minutes1 || box == TimeBox::Minutes2; }

void setTime(OptionsForm& form, int box, int value)
{
    form.timeCounters[box] = value;
    form.timeTexts[box] = twoDigits(value);
}

void setBonus(OptionsForm& form, int value)
{
    form.bonusCounter = value;
    form.bonusText = QString::number(value);
}

void setTimeFromText(OptionsForm& form, int box, const QString& text)
{
    // The counter takes the number while the text stays as read: "ab" gives counter 0 and text
    // "ab", and a first "+" then shows "01".
    form.timeCounters[box] = std::abs(numberIn(text));
    form.timeTexts[box] = text;
}

// "Best plays", closed by the options, opens again where it was, on the list now loaded.
void reopenBestPlays(Program& program)
{
    // Called both from closeOptions and at the end of a switch; only the later of the two, finding
    // both flags clear, reopens the window.
    if (!program.bestPlaysToReopen || program.optionsOpen || program.wordListSwitching) return;
    // The request is dropped here even when the check below opens nothing.
    program.bestPlaysToReopen = false;
    if (program.shell && program.game && !program.wordListMissing) program.shell->openBestPlays();
}

void finishWordListSwitch(Program& program)
{
    // The busy state ends before any message is shown.
    program.platform.setBusy(false);
    // A failed load has told the player already.
    if (program.wordListMissing) {
        // Cleared so that the next switch reports afresh.
        program.wordListMissing = false;
        return;
    }
    program.platform.showMessage({QCoreApplication::translate("Options", "Dictionnary loaded.      "), Title,
                                  MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace

QString wordListName(int choice)
{
    switch (choice) {
        case 1: return QCoreApplication::translate("Options", "English");
        case 2: return QCoreApplication::translate("Options", "French");
        case 3: return QCoreApplication::translate("Options", "Spanish");
        default: return {};
    }
}

OptionsForm optionsFormOf(const Settings& settings)
{
    OptionsForm form;
    // A stored choice outside 1 to 3 has no name, so no button is marked.
    form.wordList = wordListName(settings.wordListChoice).isEmpty() ? 0 : settings.wordListChoice;
    // A stored colour outside 1 to 4 selects no option button.
    form.colour = settings.boardColour >= 1 && settings.boardColour <= 4 ? settings.boardColour : 0;
    // Only 2 means cancelled; cancelWordChecking writes 2 or 1.
    form.checkingCancelled = settings.wordChecking == 2;
    form.timingTicked = settings.timingOn == 1;
    form.soundTicked = settings.soundOn == 1;
    // "03:30" splits into "03" and "30"; the character between them is not read.
    setTimeFromText(form, 0, settings.reminder1.left(2));
    setTimeFromText(form, 1, settings.reminder1.right(2));
    setTimeFromText(form, 2, settings.reminder2.left(2));
    setTimeFromText(form, 3, settings.reminder2.right(2));
    setBonus(form, settings.sevenTileBonus);
    return form;
}

OptionsForm openOptions(Program& program)
{
    moveFocusToSink(program);
    // Read before the tool windows close; reopenBestPlays acts on it later.
    program.bestPlaysToReopen = program.bestPlays != nullptr;
    if (program.shell) program.shell->closeToolWindows();
    // The computer does not play on while the word list or the bonus may change under it.
    holdComputerTurn(program);
    // Keeps reopenBestPlays waiting until closeOptions clears it.
    program.optionsOpen = true;
    OptionsForm form = optionsFormOf(program.settings);
    // The theme comes from the Program, not from Settings.
    form.theme = program.chosenTheme;
    return form;
}

void chooseBoardColour(Program& program, OptionsForm& form, int colour)
{
    form.colour = colour;
    // Written to Settings at once, unlike the time boxes.
    program.settings.boardColour = static_cast<std::uint8_t>(colour);
    refreshView(program);
}

void chooseTheme(Program& program, OptionsForm& form, BoardTheme theme)
{
    form.theme = theme;
    program.chosenTheme = theme;
    // A file that cannot be written keeps the look for this run only: no box for a colour.
    writeBoardTheme(dataFilePath(program.directory, OwnSettingsFileName), theme);
    refreshView(program);
}

void cancelWordChecking(Program& program, OptionsForm& form, bool cancelled)
{
    form.checkingCancelled = cancelled;
    // Stored as 2 when cancelled and 1 otherwise, the values optionsFormOf reads back.
    program.settings.wordChecking = cancelled ? 2 : 1;
}

void tickSound(Program& program, OptionsForm& form, bool ticked)
{
    form.soundTicked = ticked;
    program.settings.soundOn = ticked ? 1 : 0;
}

void tickTiming(OptionsForm& form, bool ticked) { form.timingTicked = ticked; }

bool stepTime(OptionsForm& form, TimeBox box, int direction)
{
    // The TimeBox order indexes the form's arrays: Minutes1 0, Seconds1 1, Minutes2 2, Seconds2 3.
    const int index = static_cast<int>(box);
    const int highest = isMinutes(box) ? HighestMinuteBeforeStep : HighestSecondBeforeStep;
    if (!stepAllowed(form.timeTexts[index], direction, highest)) return false;
    // The counter moves by one from its own value, and the text is rewritten from it.
    setTime(form, index, form.timeCounters[index] + direction);
    return true;
}

bool stepBonus(OptionsForm& form, int direction)
{
    if (!stepAllowed(form.bonusText, direction, HighestBonusBeforeStep)) return false;
    // The direction is multiplied by the step: 50 goes up to 60 or down to 40.
    setBonus(form, form.bonusCounter + direction * BonusStep);
    return true;
}

void restoreDefaultOptions(Program& program, OptionsForm& form)
{
    // Colour, checking and sound reach Settings at once through these calls; the times and the
    // bonus only when the window closes.
    chooseBoardColour(program, form, DefaultColour);
    cancelWordChecking(program, form, false);
    tickTiming(form, false);
    tickSound(program, form, false);
    // The boxes show 03:00 for the first reminder and 03:30 for the second.
    for (int box = 0; box < TimeBoxCount; ++box) setTime(form, box, DefaultTimes[box]);
    setBonus(form, DefaultBonus);
}

void switchWordList(Program& program, OptionsForm& form, int choice)
{
    const QString question =
        QCoreApplication::translate("Options", "Load the %1 dictionnary ?      ").arg(wordListName(choice).toLower());
    if (program.platform.showMessage({question, Title, MessageIcon::Information, MessageButtons::YesNo}) !=
        MessageAnswer::Yes)
        return;
    // Stored only after a Yes; any other answer changes nothing.
    program.settings.wordListChoice = static_cast<std::uint8_t>(choice);
    form.wordList = choice;
    program.platform.setBusy(true);
    program.wordListSwitching = true;
    // Also when the window closes first, the computer plays on the new list only.
    holdComputerTurn(program);
    // The first stage loads the list; the second, another 100 ms later, reports, clears
    // wordListSwitching, reopens Best plays and releases the hold taken above.
    runLater(program.platform, WordListDelayMs, [&program] {
        loadWordList(program);
        runLater(program.platform, WordListDelayMs, [&program] {
            finishWordListSwitch(program);
            program.wordListSwitching = false;
            reopenBestPlays(program);
            releaseComputerTurn(program);
        });
    });
}

void closeOptions(Program& program, const OptionsForm& form)
{
    Settings& settings = program.settings;
    // The texts are joined as shown: "03" and "30" give "03:30".
    settings.reminder1 = form.timeTexts[0] + QLatin1Char(':') + form.timeTexts[1];
    settings.reminder2 = form.timeTexts[2] + QLatin1Char(':') + form.timeTexts[3];
    settings.timingOn = form.timingTicked ? 1 : 0;
    settings.soundOn = form.soundTicked ? 1 : 0;
    program.optionsOpen = false;
    // Taken from the text, which matches the counter after any step.
    settings.sevenTileBonus = static_cast<std::int16_t>(numberIn(form.bonusText));
    reopenBestPlays(program);
    // Releases the hold that openOptions took.
    releaseComputerTurn(program);
}

}  // namespace vorbix
