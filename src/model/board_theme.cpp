/*
 * Maps each board theme to the name stored for it and back again.
 */
#include "model/board_theme.h"

namespace vorbix {

QString themeName(BoardTheme theme)
{
    switch (theme) {
    case BoardTheme::HighContrast: return QStringLiteral("high-contrast");
    case BoardTheme::Marked: return QStringLiteral("marked");
    // Classic, and any value outside the cases, gets "classic".
    case BoardTheme::Classic: break;
    }
    return QStringLiteral("classic");
}

std::optional<BoardTheme> themeNamed(const QString& name)
{
    // Surrounding spaces and letter case are ignored: " Marked " gives Marked.
    for (const BoardTheme theme : BoardThemes)
        if (name.trimmed().compare(themeName(theme), Qt::CaseInsensitive) == 0) return theme;
    return std::nullopt;
}

}  // namespace vorbix
