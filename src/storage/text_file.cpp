#include "storage/text_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace vorbix {

std::optional<QStringList> readTextLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return splitTextLines(bytes);
}

QStringList splitTextLines(const QByteArray& text)
{
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    // The break after the last line ends it rather than opening another.
    if (lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}

bool writeTextLines(const QString& path, const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines) text += line.toUtf8() + "\r\n";
    return replaceFile(path, text);
}

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The buffer is flushed and checked before the commit: a write that
    // fails only in the commit's own flush passes unnoticed there, and a full
    // disk would replace the file with an empty one. An uncommitted file is
    // discarded and the old one stays.
    if (file.write(bytes) != bytes.size() || !file.flush()) return false;
    return file.commit();
}

QString dataFilePath(const QString& directory, const QString& fileName)
{
    return QDir(directory).filePath(fileName);
}

}  // namespace vorbix
