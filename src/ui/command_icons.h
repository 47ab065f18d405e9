#pragma once

#include <QIcon>

namespace vorbix {

// The picture of an icon button: the desktop theme's icon of that
// freedesktop name, or, on a desktop without it (or for an empty name, where
// no theme has a picture of that meaning), the game's own drawing of the same
// meaning, named in the resource folder :/icons.
QIcon commandIcon(const QString& themeName, const QString& drawing);
// The game's own icon, a tile with a V, for every window.
QIcon applicationIcon();

}  // namespace vorbix
