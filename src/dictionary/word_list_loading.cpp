/*
 * Loads the word list chosen in the settings from the program's data directory. readWordList reads
 * the whole file and builds a list only when the file holds its fixed count of lines. loadWordList
 * then swaps that list into the program or passes the error to reportLoadFailure. For a missing
 * file, reportLoadFailure first shows a message and sets wordListMissing, then makes the common
 * error report.
 */
#include "dictionary/word_list_loading.h"

#include <QFile>
#include <QFileInfo>

#include "dictionary/word_list_files.h"
#include "game/program.h"
#include "platform/platform.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

ErrorCode openFailure(const QFileInfo& info)
{
    // A missing path gives FileNotFound, an existing unreadable regular file gives
    // PermissionDenied, and anything else, such as a directory, gives PathFileAccessError.
    if (!info.exists()) return FileNotFound;
    if (info.isFile() && !info.isReadable()) return PermissionDenied;
    return PathFileAccessError;
}

void reportLoadFailure(Program& program, const ErrorCode& error)
{
    if (error.number == FileNotFound.number) {
        const QString text = QStringLiteral("Erreur n° %1 - ").arg(error.number) + WordListLoadLocation + LineBreak +
                             QStringLiteral("The dictionary can not be loaded. ");
        program.platform.showMessage({text, QStringLiteral("Vorbix"), MessageIcon::Error, MessageButtons::Ok});
        program.wordListMissing = true;
    }
    reportError(program, error, WordListLoadLocation);
}

}  // namespace

std::variant<WordList, ErrorCode> readWordList(const QString& path, const WordListFile& file)
{
    const QFileInfo info(path);
    QFile source(path);
    // A directory is refused before any open and falls to openFailure's last case.
    if (info.isDir() || !source.open(QIODevice::ReadOnly)) return openFailure(info);
    QByteArray text = source.readAll();
    if (source.error() != QFileDevice::NoError) return DeviceIoError;
    std::optional<WordList> list = WordList::fromText(std::move(text), file.count, file.ranges);
    // Fewer lines than the file's fixed count: the partial list is dropped.
    if (!list) return InputPastEndOfFile;
    return std::move(*list);
}

void loadWordList(Program& program)
{
    const WordListFile* file = wordListFile(program.settings.wordListChoice);
    // A choice outside 1 to 3 loads nothing and reports nothing.
    if (!file) return;
    auto read = readWordList(dataFilePath(program.directory, QString::fromLatin1(file->fileName)), *file);
    // After a failure program.wordList keeps whatever list it held.
    if (auto* list = std::get_if<WordList>(&read))
        program.wordList = std::move(*list);
    else
        reportLoadFailure(program, std::get<ErrorCode>(read));
}

}  // namespace vorbix
