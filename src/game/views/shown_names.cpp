/*
 * Turns a computer level or a game mode into its name in the interface's language, through Qt's
 * translation under the context "ComputerLevel" or "GameMode".
 */
#include "game/views/shown_names.h"

#include <QCoreApplication>

namespace vorbix {

QString shownLevelName(ComputerLevel level)
{
    switch (level) {
        case ComputerLevel::Beginner: return QCoreApplication::translate("ComputerLevel", "Beginner");
        case ComputerLevel::Club: return QCoreApplication::translate("ComputerLevel", "Club");
        case ComputerLevel::Expert: return QCoreApplication::translate("ComputerLevel", "Expert");
        // Champion, and any value outside the listed cases, falls through the switch to the name
        // after it, so a name is returned in every case.
        case ComputerLevel::Champion: break;
    }
    return QCoreApplication::translate("ComputerLevel", "Champion");
}

QString shownModeName(GameMode mode)
{
    switch (mode) {
        case GameMode::Training: return QCoreApplication::translate("GameMode", "Training");
        case GameMode::Classic: return QCoreApplication::translate("GameMode", "Classic");
        // Duplicate falls through the switch in the same way.
        case GameMode::Duplicate: break;
    }
    return QCoreApplication::translate("GameMode", "Duplicate");
}

}  // namespace vorbix
