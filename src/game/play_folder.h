#pragma once

#include <QString>

namespace vorbix {

// The folder a run reads and writes its files in. The current folder when it
// holds the word list that its settings choose (a copy played from its own
// folder, or a folder prepared by hand); otherwise the player's data folder,
// created when missing and given the delivered files that it lacks or holds
// older copies of. The player's own files are never replaced: the settings
// file is delivered only to a folder that has none. When the player's folder
// cannot be made, the run stays in the current folder.
QString preparePlayFolder(const QString& current, const QString& delivered, const QString& playerData);

// The player's data folder: ~/.local/share/vorbix, or $XDG_DATA_HOME/vorbix.
QString playerDataFolder();

// The play folder of this run, prepared as above and made the current folder.
// The delivered files are found from the program's own folder, so that a copy
// installed under any prefix finds its own.
QString enterPlayFolder(const QString& deliveredRelativeToProgram);

}  // namespace vorbix
