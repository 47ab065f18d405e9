/*
 * Reads a list file like the loader but keeps what it got. A file short of its fixed count yields
 * a failure carrying the entries read, with ranges cut back by fromLinesHeld.
 */
#include "dictionary/word_list_reading.h"

#include <QFile>
#include <QFileInfo>

#include "dictionary/word_list_files.h"

namespace vorbix {

namespace {

ErrorCode openFailure(const QFileInfo& info)
{
    if (!info.exists()) return FileNotFound;
    if (info.isFile() && !info.isReadable()) return PermissionDenied;
    return PathFileAccessError;
}

}  // namespace

std::variant<WordList, WordListFailure> readWordList(const QString& path, const WordListFile& file)
{
    const QFileInfo info(path);
    QFile source(path);
    if (info.isDir() || !source.open(QIODevice::ReadOnly)) return WordListFailure{openFailure(info), {}};
    QByteArray text = source.readAll();
    if (source.error() != QFileDevice::NoError) return WordListFailure{DeviceIoError, {}};
    WordList list = WordList::fromLinesHeld(std::move(text), file.count, file.ranges);
    // Only this case carries words; open and read errors carry an empty list.
    if (list.count() < file.count) return WordListFailure{InputPastEndOfFile, std::move(list)};
    return list;
}

}  // namespace vorbix
