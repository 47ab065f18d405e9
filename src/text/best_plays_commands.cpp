#include <cstddef>

#include "game/best_plays.h"
#include "game/program.h"
#include "text/text_console.h"
#include "text/text_session.h"

namespace vorbix {

// "top: K of M plays", then "R. POINTS WORD START DIRECTION" for each, best first.
void TextSession::showTopPlays(int most)
{
    if (!needsGame()) return;
    const std::optional<PlayList> list = lookForBestPlays(program, static_cast<std::size_t>(most));
    if (!list) return;
    console.print(QStringLiteral("top: %1 of %2 plays").arg(list->best.size()).arg(list->total));
    int rank = 0;
    for (const engine::Play& play : list->best)
        console.print(QStringLiteral("%1. %2 ").arg(++rank).arg(play.points) + playText(play));
}

// "hint: best POINTS; seven tiles: yes|no", or "hint: no play".
void TextSession::showHint()
{
    if (!needsGame()) return;
    const std::optional<PlayList> list = lookForBestPlays(program, 1);
    if (!list) return;
    if (list->best.empty()) {
        console.print(QStringLiteral("hint: no play"));
        return;
    }
    console.print(QStringLiteral("hint: best %1; seven tiles: %2")
                      .arg(QString::number(list->best.front().points),
                           list->sevenTiles ? QStringLiteral("yes") : QStringLiteral("no")));
}

}  // namespace vorbix
