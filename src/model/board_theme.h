#pragma once

#include <QString>

#include <array>
#include <optional>

namespace vorbix {

// How the board, the racks and the options window are coloured: the classic look, a dark
// one of strong contrast, or one whose premium squares also carry a pattern and letters.
enum class BoardTheme { Classic, HighContrast, Marked };

// In the order the options window lists them.
inline constexpr std::array BoardThemes{BoardTheme::Classic, BoardTheme::HighContrast, BoardTheme::Marked};

// "classic", "high-contrast", "marked", as vorbix.ini and the text front end write them.
QString themeName(BoardTheme theme);
// The theme of a name, in any case; nothing for another text.
std::optional<BoardTheme> themeNamed(const QString& name);

}  // namespace vorbix
