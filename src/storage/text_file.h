#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vorbix {

// The bytes of a file; nothing when it cannot be read.
std::optional<QByteArray> readFileBytes(const QString& path);

// The lines of a text as they stand in it, each without its CR LF or LF.
QList<QByteArray> splitByteLines(const QByteArray& text);
// A line's text: UTF-8, or the Windows-1252 code page when it is not valid UTF-8.
QString decodeLine(const QByteArray& line);
// The whole lines of a text, ended by CR LF or LF, each decoded by decodeLine.
QStringList splitTextLines(const QByteArray& text);
// The whole lines of a text file; nothing when it cannot be read.
std::optional<QStringList> readTextLines(const QString& path);

// Each line followed by CR LF, in UTF-8.
QByteArray textBytes(const QStringList& lines);
// The file holds textBytes(lines), replaced only once the whole text is written.
bool writeTextLines(const QString& path, const QStringList& lines);
// The lines as they stand, each followed by CR LF, replacing the file at once.
bool writeByteLines(const QString& path, const QList<QByteArray>& lines);
// Replaces the file by these bytes at once; false, with the old file whole, when they could not all be written.
bool replaceFile(const QString& path, const QByteArray& bytes);

// The file of that name in the given directory.
QString dataFilePath(const QString& directory, const QString& fileName);

}  // namespace vorbix
