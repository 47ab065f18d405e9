#pragma once

#include <QString>

#include <array>
#include <optional>

namespace vorbix {

// How well the computer plays when it is the second player of a Classic game.
enum class ComputerLevel { Beginner, Club, Expert, Champion };

// The levels in the order the start dialog lists them, weakest first.
inline constexpr std::array ComputerLevels{ComputerLevel::Beginner, ComputerLevel::Club, ComputerLevel::Expert,
                                    ComputerLevel::Champion};

// "Beginner", "Club", "Expert", "Champion", as the start dialog shows them.
QString levelName(ComputerLevel level);
// The level of a name, in any case; nothing for another text.
std::optional<ComputerLevel> levelNamed(const QString& name);

}  // namespace vorbix
