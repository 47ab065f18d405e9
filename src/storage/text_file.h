#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vorbix {

// The whole lines of a UTF-8 text, ended by CR LF or LF.
QStringList splitTextLines(const QByteArray& text);
// The whole lines of a UTF-8 text file; nothing when it cannot be read.
std::optional<QStringList> readTextLines(const QString& path);

// Each line followed by CR LF, replacing the file only once the whole text is written.
bool writeTextLines(const QString& path, const QStringList& lines);
// Replaces the file by these bytes at once; false, with the old file whole, when they could not all be written.
bool replaceFile(const QString& path, const QByteArray& bytes);

// The file of that name in the given directory.
QString dataFilePath(const QString& directory, const QString& fileName);

}  // namespace vorbix
