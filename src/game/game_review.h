#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/play.h"
#include "engine/position.h"
#include "game/best_plays.h"
#include "model/leave_model.h"

namespace vorbix {

struct GameState;
struct Program;

namespace engine {
class WordGraph;
}

// A person's turn as it stood before it was played: what the review of the
// game looks into. Only the person's own rack and the board are kept, never
// a rack he could not see.
struct TurnToReview {
    int turn = 1;
    QString name;
    engine::Position position;
    int bag = 0;
    // The main word laid, or "pass" or "trade".
    QString played;
    int points = 0;
};

// A turn of a person is about to be played: the position he plays from;
// nothing on the computer's turn or once the game is over.
std::optional<TurnToReview> turnAboutToBePlayed(const GameState& game);
// The turn was played: it joins the turns of the game to review.
void recordTurnToReview(Program& program, TurnToReview turn, const QString& played, int points);

// One line of the review: the play made beside the best the rack allowed.
struct ReviewLine {
    int turn = 1;
    QString name;
    QString played;
    int points = 0;
    // The best play by points; none when the rack could lay nothing.
    std::optional<engine::Play> best;
    // The best by points plus leave, with leave values only.
    std::optional<ValuedPlay> bestByValue;
    // The points the best play would have scored above the play made.
    int left() const { return best ? std::max(0, best->points - points) : 0; }
    // The play made scored as much as the best one.
    bool found() const { return left() == 0; }
};

struct GameReview {
    std::vector<ReviewLine> lines;
    // "You found 9 of 21 best plays; 612 of 854 points, 72 %", or one line a
    // person, named, when two persons played.
    QStringList summary;
};

GameReview reviewTurns(const engine::WordGraph& graph, int sevenTileBonus, const LeaveModel* leaves,
                       const std::vector<TurnToReview>& turns);

// A game is reviewed once it is over, and at any time in Training.
bool canReview(const GameState& game);

// The review of the game in the main window, the reasons it cannot be given
// told in a box. The graph given is used, else the list's graph is waited for.
std::optional<GameReview> reviewGame(Program& program, std::shared_ptr<const engine::WordGraph> graph = nullptr);

// "QUIET 34; best 54 QUARTZ H4 across; by value 40,5 QUIET H8 across; left 20"
QString reviewLineText(const ReviewLine& line);

}  // namespace vorbix
