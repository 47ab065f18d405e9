#include "storage/text_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace vorbix {

std::optional<QByteArray> readFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

std::optional<QStringList> readTextLines(const QString& path)
{
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    return splitTextLines(*bytes);
}

QList<QByteArray> splitByteLines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    // The break after the last line ends it rather than opening another.
    if (lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

QString decodeLine(const QByteArray& line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(line);
    if (!utf8.hasError()) return text;
    // Files written on Windows hold their names in its Western European code page.
    QStringDecoder windows("windows-1252");
    return windows.isValid() ? QString(windows.decode(line)) : QString::fromLatin1(line);
}

QStringList splitTextLines(const QByteArray& text)
{
    QStringList lines;
    for (const QByteArray& line : splitByteLines(text)) lines << decodeLine(line);
    return lines;
}

QByteArray textBytes(const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines) text += line.toUtf8() + "\r\n";
    return text;
}

bool writeTextLines(const QString& path, const QStringList& lines) { return replaceFile(path, textBytes(lines)); }

bool writeByteLines(const QString& path, const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines) text += line + "\r\n";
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
