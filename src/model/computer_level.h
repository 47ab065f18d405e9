#pragma once

#include <QString>

#include <optional>

namespace vorbix {

// How well the computer plays when it is the second player of a Classic game.
enum class ComputerLevel { Beginner, Club, Expert };

// "Beginner", "Club", "Expert", as the start dialog shows them.
QString levelName(ComputerLevel level);
// The level of a name, in any case; nothing for another text.
std::optional<ComputerLevel> levelNamed(const QString& name);

}  // namespace vorbix
