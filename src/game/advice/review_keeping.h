#pragma once

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

#include "game/advice/game_review.h"

namespace vorbix {

struct Program;

// The review of the game is kept with its saved file, of these bytes, in the
// program's own file of reviews: the persons' turns, where they start, and
// the last play framed. A failure is reported: a later opening will review
// the game from there.
void keepReviewOfSavedGame(Program& program, const QByteArray& savedGame);

// The game of these bytes was opened: its kept turns are reviewed again and
// its last play framed; without them the review starts at the opening and
// tells why.
void restoreReviewOfOpenedGame(Program& program, const QByteArray& savedGame);

// The persons' turns kept for the saved game of these bytes, or why there are none.
std::variant<std::vector<TurnToReview>, QString> keptTurnsOf(Program& program, const QByteArray& savedGame);

}  // namespace vorbix
