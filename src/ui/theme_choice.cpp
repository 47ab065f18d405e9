/*
 * Picks the board theme, preferring the one chosen in the options and otherwise deriving it from
 * the desktop palette's window and text colours.
 */
#include "ui/theme_choice.h"

#include <QGuiApplication>

#include "game/program/program.h"
#include "ui/contrast.h"

namespace vorbix {

namespace {

// Black on white is 21; the usual light palettes, grey-white windows, stay below.
constexpr qreal HighContrastDesktop = 19.5;

}  // namespace

BoardTheme desktopTheme(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    const bool dark = relativeLuminance(window) < relativeLuminance(text);
    // A window darker than its text chooses high contrast before the ratio is looked at.
    return dark || contrastRatio(window, text) >= HighContrastDesktop ? BoardTheme::HighContrast : BoardTheme::Classic;
}

BoardTheme themeInUse(const Program& program)
{
    return program.chosenTheme.value_or(desktopTheme(QGuiApplication::palette()));
}

}  // namespace vorbix
