#include <cstddef>

#include "game/advice/best_plays.h"
#include "game/advice/game_review.h"
#include "game/program/program.h"
#include "text/text_console.h"
#include "text/text_session.h"

namespace vorbix {

// "top: K of M plays", then "R. POINTS WORD START DIRECTION" for each, best
// first; by value: "top: K of M plays by value", then each line followed by
// "leave LETTERS value V" ("-" for no leave), highest value first.
void TextSession::showTopPlays(int most, bool byValue)
{
    if (!needsGame()) return;
    const std::optional<PlayList> list = lookForBestPlays(program, static_cast<std::size_t>(most), byValue);
    if (!list) return;
    if (!byValue) {
        console.print(QStringLiteral("top: %1 of %2 plays").arg(list->best.size()).arg(list->total));
        int rank = 0;
        for (const engine::Play& play : list->best)
            console.print(QStringLiteral("%1. %2 ").arg(++rank).arg(play.points) + playText(play));
        return;
    }
    console.print(QStringLiteral("top: %1 of %2 plays by value").arg(list->byValue.size()).arg(list->total));
    int rank = 0;
    for (const ValuedPlay& valued : list->byValue)
        console.print(QStringLiteral("%1. %2 ").arg(++rank).arg(valued.play.points) + playText(valued.play) +
                      QStringLiteral(" leave ") + (valued.leave.isEmpty() ? QStringLiteral("-") : valued.leave) +
                      QStringLiteral(" value ") + valueText(valued.value));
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

// "review: " and where the review starts when the turns before an opening are
// not known, "review: TURN NAME PLAYED POINTS; best ...; left N" a turn, then
// "review: " and each summary line.
void TextSession::showReview()
{
    if (!needsGame()) return;
    const std::optional<GameReview> review = reviewGame(program);
    if (!review) return;
    if (!review->opening.isEmpty()) console.print(QStringLiteral("review: ") + review->opening);
    for (const ReviewLine& line : review->lines)
        console.print(QStringLiteral("review: %1 %2 ").arg(line.turn).arg(line.name) + reviewLineText(line));
    for (const QString& summary : review->summary) console.print(QStringLiteral("review: ") + summary);
}

}  // namespace vorbix
