#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vorbix {

struct Program;

// Where a run plays, and what the player is told about it at start-up.
struct PlayFolder {
    // The folder the run reads and writes its files in.
    QString path;
    // Set when the player's data folder could not be made and the run stays
    // in the current folder: why, in the system's words.
    QString dataFolderFault;
    // The delivered files, whose word lists are read when the play folder
    // lacks them; set only with a fault above.
    QString deliveredLists;
    // The delivered files newer than a copy of the player's own, which was
    // kept; each named once, at the start after it came.
    QStringList newerDeliveries;
    // The player had no settings in his data folder before this run (a first
    // start): the delivered ones were copied in, and the word list is then
    // the one of the interface's language.
    bool firstStart = false;
};

// The player's data folder as the desktop's rules place it: $XDG_DATA_HOME/vorbix
// when that is an absolute path, ~/.local/share/vorbix otherwise; none
// without a home folder.
std::optional<QString> playerDataFolder();

// The folder a run plays in. The current folder when it holds the word list
// that its settings choose (a copy played from its own folder, or a folder
// prepared by hand); otherwise the player's data folder, created when missing
// and given the delivered files that it lacks or holds older copies of. A
// copy is replaced only while it is still as it was delivered (its checksum
// is kept in vorbix.ini): one the player changed stays. The settings file is
// delivered only to a folder that has none. When the player's folder cannot
// be made, the run stays in the current folder and reads the delivered lists.
PlayFolder preparePlayFolder(const QString& current, const QString& delivered,
                             const std::optional<QString>& playerData);

// The play folder of this run, prepared as above and made the current folder.
// The delivered files are found from the program's own folder, so that a copy
// installed under any prefix finds its own.
PlayFolder enterPlayFolder(const QString& deliveredRelativeToProgram);

// The run takes the play folder: where its word lists are read, and what the
// player is told of it at start-up (one text a box). On a first start the
// settings are given the word list of the interface's language, as the
// options would write it.
void usePlayFolder(Program& program, const PlayFolder& folder);

}  // namespace vorbix
