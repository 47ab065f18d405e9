#include "storage/history_file.h"

#include "storage/text_file.h"

namespace vorbix {

bool writeHistoryFile(const QString& path, const QStringList& history)
{
    // The file opens on an empty line, then one line per event.
    return writeTextLines(path, QStringList{QString()} + history);
}

}  // namespace vorbix
