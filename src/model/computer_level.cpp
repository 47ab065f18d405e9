/*
 * Names each computer level in English for files and settings, and finds the level of such a name.
 */
#include "model/computer_level.h"

namespace vorbix {

QString levelName(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Beginner: return QStringLiteral("Beginner");
    case ComputerLevel::Club: return QStringLiteral("Club");
    case ComputerLevel::Expert: return QStringLiteral("Expert");
    // Champion falls through the switch to the name after it, as does any value outside the cases.
    case ComputerLevel::Champion: break;
    }
    return QStringLiteral("Champion");
}

std::optional<ComputerLevel> levelNamed(const QString& name)
{
    // Letter case is ignored but spaces are not: "club" gives Club, " Club" gives nothing.
    for (const ComputerLevel level : ComputerLevels)
        if (name.compare(levelName(level), Qt::CaseInsensitive) == 0) return level;
    return std::nullopt;
}

}  // namespace vorbix
