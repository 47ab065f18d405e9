#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <variant>

#include "model/computer_level.h"
#include "model/game_mode.h"

namespace vorbix {

class Platform;
struct Settings;

// The five name boxes of the start dialog, hidden panels included.
struct NameBoxes {
    QString training;
    QString classic1;
    QString classic2;
    QString duplicate1;
    QString duplicate2;
};

NameBoxes nameBoxesFrom(const Settings& settings);

// The box of the chosen panel (1 or 2) that is empty and takes the focus back.
struct EmptyNameBox {
    int box = 1;
};

// The tick "Play against the computer" of the Classic panel, the level shown
// beside it, and what the second name box holds while it is ticked. The box
// shows "Computer" then, in the interface's language; the person's second
// name waits in NameBoxes.
struct ComputerBox {
    bool ticked = false;
    ComputerLevel level = ComputerLevel::Club;
    QString name = QCoreApplication::translate("GameStart", "Computer");
};

// The tick and the level as the last start left them, from the program's own
// settings file in `directory`.
ComputerBox computerBoxFrom(const QString& directory);
// Remembers the tick and the level for the next start; when the file cannot
// be written, the next start shows the choice it held before.
void rememberComputerBox(const QString& directory, const ComputerBox& box);

// What "Play . . ." hands to the main window.
struct GameStart {
    GameMode mode = GameMode::Training;
    QString name1;
    QString name2;
    int currentPlayer = 1;
    // Classic: the computer plays player 2 at this level.
    std::optional<ComputerLevel> computer{};
};

// "Play . . ." of the chosen mode's panel: refuses an empty name, draws the
// Classic leader, and stores all five boxes as the default names. A ticked
// computer box makes the Classic game one against the computer, named as it says.
std::variant<EmptyNameBox, GameStart> playFromStartDialog(GameMode mode, const NameBoxes& boxes, Settings& settings,
                                                          Platform& platform, const ComputerBox& computer = {});

}  // namespace vorbix
