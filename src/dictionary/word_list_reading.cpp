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

std::variant<WordList, ErrorCode> readWordList(const QString& path, const WordListFile& file)
{
    const QFileInfo info(path);
    QFile source(path);
    if (info.isDir() || !source.open(QIODevice::ReadOnly)) return openFailure(info);
    QByteArray text = source.readAll();
    if (source.error() != QFileDevice::NoError) return DeviceIoError;
    std::optional<WordList> list = WordList::fromText(std::move(text), file.count, file.ranges);
    if (!list) return InputPastEndOfFile;
    return std::move(*list);
}

}  // namespace vorbix
