/*
 * Turns the start dialog into a GameStart. The five name boxes come from Settings and go back to
 * it, while the computer tick and level live apart in the own settings file of the program's
 * folder; the computer's displayed name is never stored. playFromStartDialog checks the names of
 * the chosen mode before anything is stored, so a refused start leaves the settings untouched and
 * tells which box to focus.
 */
#include "game/program/game_start.h"

#include "model/player_names.h"
#include "platform/platform.h"
#include "storage/own_settings.h"
#include "storage/settings.h"
#include "storage/text_file.h"

namespace vorbix {

NameBoxes nameBoxesFrom(const Settings& settings)
{
    return {settings.trainingName, settings.classicName1, settings.classicName2, settings.duplicateName1,
            settings.duplicateName2};
}

ComputerBox computerBoxFrom(const QString& directory)
{
    const ComputerChoice choice = readComputerChoice(dataFilePath(directory, OwnSettingsFileName));
    return {choice.ticked, choice.level};
}

void rememberComputerBox(const QString& directory, const ComputerBox& box)
{
    writeComputerChoice(dataFilePath(directory, OwnSettingsFileName), {box.ticked, box.level});
}

namespace {

void storeDefaultNames(const NameBoxes& boxes, Settings& settings)
{
    settings.trainingName = boxes.training;
    settings.classicName1 = boxes.classic1;
    settings.classicName2 = boxes.classic2;
    settings.duplicateName1 = boxes.duplicate1;
    settings.duplicateName2 = boxes.duplicate2;
}

}  // namespace

std::variant<EmptyNameBox, GameStart> playFromStartDialog(GameMode mode, const NameBoxes& boxes, Settings& settings,
                                                          Platform& platform, const ComputerBox& computer)
{
    const bool againstComputer = mode == GameMode::Classic && computer.ticked;
    // Training and Classic read their own first box; any other mode reads the Duplicate boxes.
    const QString& first = mode == GameMode::Training ? boxes.training
                           : mode == GameMode::Classic ? boxes.classic1
                                                       : boxes.duplicate1;
    // Against the computer the second name is the computer box's text, so the person's second
    // Classic name stays in its box and is stored unchanged.
    const QString& second = againstComputer              ? computer.name
                            : mode == GameMode::Classic ? boxes.classic2
                                                        : boxes.duplicate2;
    if (first.isEmpty()) return EmptyNameBox{1};
    // Training has no second player, so its second name is never checked and is passed on empty.
    if (hasSecondPlayer(mode) && second.isEmpty()) return EmptyNameBox{2};

    GameStart start{mode, playedName(first), hasSecondPlayer(mode) ? playedName(second) : QString(), 1};
    if (againstComputer) start.computer = computer.level;
    // The cast truncates: a random value of 0.3 gives 1.6, player 1; a value of 0.7 gives 2.4,
    // player 2.
    if (mode == GameMode::Classic) start.currentPlayer = static_cast<int>(2 * platform.random() + 1);
    storeDefaultNames(boxes, settings);
    return start;
}

}  // namespace vorbix
