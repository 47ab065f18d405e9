#include "game/words/word_list_loading.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"
#include "game/program/error_report.h"
#include "game/program/program.h"
#include "game/words/word_graphs.h"
#include "model/line_break.h"
#include "platform/platform.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

// The play folder's list; the delivered one when the play folder lacks it and
// the run could not make the player's data folder.
QString wordListPath(const Program& program, const WordListFile& file)
{
    const QString own = dataFilePath(program.directory, QString::fromLatin1(file.fileName));
    if (program.deliveredLists.isEmpty() || QFileInfo::exists(own)) return own;
    return dataFilePath(program.deliveredLists, QString::fromLatin1(file.fileName));
}

void reportLoadFailure(Program& program, const ErrorCode& error)
{
    if (error.number == FileNotFound.number) {
        const QString text = QCoreApplication::translate("WordListLoading", "Erreur n° %1 - ").arg(error.number) +
                             WordListLoadLocation + LineBreak +
                             QCoreApplication::translate("WordListLoading", "The dictionary can not be loaded. ");
        program.platform.showMessage({text, QStringLiteral("Vorbix"), MessageIcon::Error, MessageButtons::Ok});
        program.wordListMissing = true;
    }
    reportError(program, error, WordListLoadLocation);
}

}  // namespace

void loadWordList(Program& program)
{
    const WordListFile* file = wordListFile(program.settings.wordListChoice);
    if (!file) return;
    auto read = readWordList(wordListPath(program, *file), *file);
    if (auto* list = std::get_if<WordList>(&read)) {
        program.wordList = std::move(*list);
        rebuildWordGraph(program);
        return;
    }
    WordListFailure& failure = std::get<WordListFailure>(read);
    // A list in use is kept whole; without one (at start-up) the words read are better than none.
    if (program.wordList.count() == 0) {
        program.wordList = std::move(failure.wordsRead);
        rebuildWordGraph(program);
    }
    reportLoadFailure(program, failure.error);
}

}  // namespace vorbix
