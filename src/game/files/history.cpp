/*
 * Keeps the game's history lines and their count together and tells the history window of each
 * change. Lines are added one at a time, and clearing empties the lines, zeroes the count and
 * unloads the window. shownHistoryLine swaps a known English ending of a stored line for its
 * translation. printHistory writes the lines to a data file and asks the platform to open it; a
 * box names the file's full path if no program opened it.
 */
#include "game/files/history.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "game/program/program.h"
#include "game/views/history_view.h"
#include "model/turn_record.h"
#include "platform/platform.h"
#include "storage/history_file.h"
#include "storage/text_file.h"

namespace vorbix {

void addHistoryLine(Program& program, const QString& line)
{
    // program.game must be set here: it is dereferenced unchecked, unlike in clearHistory.
    GameState& game = *program.game;
    game.history.append(line);
    ++game.historyCount;
    // The window is told only when one exists; the count rises either way.
    if (program.historyView) program.historyView->historyChanged();
}

void clearHistory(Program& program)
{
    if (program.game) {
        program.game->history.clear();
        program.game->historyCount = 0;
    }
    if (program.historyView) program.historyView->unloadHistory();
}

QString shownHistoryLine(const QString& line)
{
    // The two-player ending first: the one-player ending is its tail.
    for (const char* ending : {PassEnding, TwoPlayerExchangeEnding, OnePlayerExchangeEnding, ChallengedEnding}) {
        const QLatin1String english(ending);
        // The first ending that matches wins: only that English tail is cut off and its
        // translation appended, so the start of the line stays as stored.
        if (line.endsWith(english))
            return line.chopped(english.size()) + QCoreApplication::translate("TurnRecord", ending);
    }
    return line;
}

void printHistory(Program& program)
{
    const QString path = dataFilePath(program.directory, HistoryFileName);
    // When the file cannot be written, the box is shown and no open is tried.
    if (!writeHistoryFile(path, program.game->history)) {
        program.platform.showMessage(
            {QCoreApplication::translate("History", "The file ''histori.txt'' can not be written."),
             QStringLiteral("Vorbix"), MessageIcon::Warning, MessageButtons::Ok});
        return;
    }
    const QString shownPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // shownPath is captured by value because the callback may run after this call has returned.
    program.platform.openFile(path, [&program, shownPath] {
        program.platform.showMessage(
            {QCoreApplication::translate("History", "No program opened the history. It is kept in the file") +
                 QStringLiteral("\r\n") + shownPath,
             QStringLiteral("Vorbix"), MessageIcon::Information, MessageButtons::Ok});
    });
}

}  // namespace vorbix
