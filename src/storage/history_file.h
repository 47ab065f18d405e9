#pragma once

#include <QString>
#include <QStringList>

namespace vorbix {

inline const QString HistoryFileName = QStringLiteral("histori.txt");

// Replaces the history file by the lines of the history; false, with the old
// file whole, when it could not be written.
bool writeHistoryFile(const QString& path, const QStringList& history);

}  // namespace vorbix
