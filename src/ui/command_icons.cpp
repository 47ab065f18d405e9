/*
 * Picks button icons: the desktop theme's icon when it has one, else the bundled SVG of that
 * drawing name under :/icons.
 */
#include "ui/command_icons.h"

namespace vorbix {

namespace {

QIcon drawnIcon(const QString& drawing) { return QIcon(QStringLiteral(":/icons/%1.svg").arg(drawing)); }

}  // namespace

QIcon commandIcon(const QString& themeName, const QString& drawing)
{
    // An empty theme name skips the theme lookup.
    if (themeName.isEmpty()) return drawnIcon(drawing);
    return QIcon::fromTheme(themeName, drawnIcon(drawing));
}

QIcon applicationIcon() { return drawnIcon(QStringLiteral("vorbix")); }

}  // namespace vorbix
