/*
 * Links the high score table of each mode to the player. It loads a table for the scores window,
 * removes one after a Yes/No question, and tells the player when a table is empty. Every failure
 * goes to reportError under the mode's load location code.
 */
#include "game/high_score_listing.h"

#include <QCoreApplication>

#include "game/error_report.h"
#include "game/error_trap.h"
#include "game/program.h"
#include "game/shown_names.h"
#include "platform/platform.h"

namespace vorbix {

HighScoreListing loadHighScores(Program& program, GameMode mode)
{
    const QString location = highScoreTable(mode).loadLocation;
    HighScoreListing listing;
    // listing stays default-constructed unless the trapped block reaches the assignment. A read
    // failure is reported, but the listing that was read is still returned.
    runTrapped(program, location, [&] {
        const HighScoreRead read = readHighScores(program.directory, mode);
        listing = read.listing;
        if (read.failure) reportError(program, *read.failure, location);
    });
    return listing;
}

bool deleteHighScores(Program& program, GameMode mode)
{
    const QString question =
        QCoreApplication::translate("HighScoreListing", "Do you really want to delete the high scores in %1 mode ?")
            .arg(shownModeName(mode));
    const MessageBox box{question, QStringLiteral("Vorbix"), MessageIcon::Question, MessageButtons::YesNo};
    // Any answer other than Yes returns false and leaves the file alone.
    if (program.platform.showMessage(box) != MessageAnswer::Yes) return false;
    if (removeHighScores(program.directory, mode)) return true;
    // A removal that fails is reported with the load location of the same mode.
    reportError(program, PathFileAccessError, highScoreTable(mode).loadLocation);
    return false;
}

void tellNoHighScores(Program& program, GameMode mode)
{
    program.platform.showMessage(
        {QCoreApplication::translate("HighScoreListing", "No score is saved in %1 mode.").arg(shownModeName(mode)),
         QStringLiteral("Vorbix"), MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace vorbix
