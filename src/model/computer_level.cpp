#include "model/computer_level.h"

#include <array>

namespace vorbix {

namespace {

constexpr std::array Levels{ComputerLevel::Beginner, ComputerLevel::Club, ComputerLevel::Expert};

}  // namespace

QString levelName(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Beginner: return QStringLiteral("Beginner");
    case ComputerLevel::Club: return QStringLiteral("Club");
    case ComputerLevel::Expert: break;
    }
    return QStringLiteral("Expert");
}

std::optional<ComputerLevel> levelNamed(const QString& name)
{
    for (const ComputerLevel level : Levels)
        if (name.compare(levelName(level), Qt::CaseInsensitive) == 0) return level;
    return std::nullopt;
}

}  // namespace vorbix
