#pragma once

#include <QString>

#include <variant>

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

// What "Play . . ." hands to the main window.
struct GameStart {
    GameMode mode = GameMode::Training;
    QString name1;
    QString name2;
    int currentPlayer = 1;
};

// "Play . . ." of the chosen mode's panel: refuses an empty name, draws the
// Classic leader, and stores all five boxes as the default names.
std::variant<EmptyNameBox, GameStart> playFromStartDialog(GameMode mode, const NameBoxes& boxes, Settings& settings,
                                                          Platform& platform);

}  // namespace vorbix
