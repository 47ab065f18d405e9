/*
 * Compares a committed play with the best play of the position before it, for the "Best plays"
 * window. bestPlayBeforeCommit must run before the commit, since it reads the position still to
 * move. Its result is handed to tellHowThePlayCompared, which stores the line and repaints the
 * view.
 */
#include "game/advice/play_comparison.h"

#include <QCoreApplication>

#include "engine/move_generator.h"
#include "game/advice/best_plays.h"
#include "game/advice/best_plays_panel.h"
#include "game/advice/best_plays_view.h"
#include "game/program/program.h"
#include "game/words/word_graphs.h"

namespace vorbix {

std::optional<QString> bestPlayBeforeCommit(Program& program)
{
    if (!program.bestPlays || !program.game || program.game->mode == GameMode::Classic) return std::nullopt;
    const std::shared_ptr<const engine::WordGraph> graph = readyWordGraph(program);
    // An empty text stands for a graph that is not ready yet, so the comparison then names only
    // the player's points.
    if (!graph) return QString();
    const std::optional<engine::Play> best =
        engine::MoveGenerator(*graph, program.settings.sevenTileBonus).bestPlay(positionToMove(*program.game));
    if (!best) return QCoreApplication::translate("PlayComparison", "No play of the word list was possible.");
    return QCoreApplication::translate("PlayComparison", "The best: %1 points, %2.", nullptr, qAbs(best->points))
        .arg(QString::number(best->points), playText(*best));
}

void tellHowThePlayCompared(Program& program, const std::optional<QString>& best, int points)
{
    if (!best || !program.bestPlays) return;
    QString line =
        QCoreApplication::translate("PlayComparison", "Your play: %1 points.", nullptr, qAbs(points)).arg(points);
    if (!best->isEmpty()) line += QLatin1Char(' ') + *best;
    program.bestPlays->comparison = line;
    // The view is told only after comparison is set, because it paints from the core's record.
    if (program.bestPlays->view) program.bestPlays->view->bestPlaysChanged();
}

}  // namespace vorbix
