#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/play.h"
#include "engine/position.h"
#include "game/advice/best_plays.h"
#include "model/leave_model.h"

namespace vorbix {

struct GameState;
struct Program;

namespace engine {
class WordGraph;
}

enum class TurnKind : std::uint8_t { Play, Pass, Trade, Challenged };

// A person's turn as it stood before it was played: what the review of the
// game looks into. Only the person's own rack and the board are kept, never
// a rack he could not see.
struct TurnToReview {
    int turn = 1;
    QString name;
    engine::Position position;
    int bag = 0;
    // The play made, told as the engine tells a play: its main word along the
    // line of its tiles. None for a pass or a trade.
    std::optional<engine::Play> play;
    // Without a play: the tiles were traded, else the turn was passed.
    bool traded = false;
    int points = 0;
    // The play was challenged off: the turn was lost.
    bool challenged = false;

    bool operator==(const TurnToReview&) const = default;
};

// Where the review of a game opened from a file starts when the turns before
// its opening are not known, and why they are not.
struct ReviewOpening {
    int turn = 1;
    QString reason;
};

// The tiles on the board not yet committed, as the engine lays them.
std::vector<engine::Placement> tilesLaidThisTurn(const GameState& game);

// A turn of a person is about to be played: the position he plays from and
// the tiles he laid; nothing on the computer's turn or once the game is over.
std::optional<TurnToReview> turnAboutToBePlayed(const GameState& game);
// The turn was played: it joins the turns of the game to review.
void recordTurnToReview(Program& program, TurnToReview turn, TurnKind kind, int points);

// One line of the review: the play made beside the best the rack allowed.
struct ReviewLine {
    int turn = 1;
    QString name;
    // "BED L12 down", or "pass" or "trade".
    QString played;
    int points = 0;
    // The play made forms a word the list does not hold: never the best.
    bool unlisted = false;
    // The best play by points; none when the rack could lay nothing.
    std::optional<engine::Play> best;
    // The best by points plus leave, with leave values only.
    std::optional<ValuedPlay> bestByValue;
    // The play made, valued as the best by value is; none for a pass or a trade.
    std::optional<double> playedValue;
    // The rack could lay all seven tiles.
    bool sevenTilesPossible = false;
    // The points the best play would have scored above the play made.
    int left() const { return best ? std::max(0, best->points - points) : 0; }
    // The play made is in the list and scored as much as the best one.
    bool found() const { return !unlisted && left() == 0; }
    // The points the summary counts: never more than the best play's.
    int counted() const { return std::min(points, best ? int{best->points} : 0); }
    // The value the best play by value would have had above the play made; a pass or a trade values nothing.
    double leftByValue() const
    {
        return bestByValue ? std::max(0.0, bestByValue->value - playedValue.value_or(0)) : 0;
    }
};

struct GameReview {
    // When the turns before an opening are not known: "The review starts at
    // turn 7, where the game was opened: ...". Empty otherwise.
    QString opening;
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

// "QUIET H8 across 34; best 54 QUARTZ H4 across; by value 40,5 QUIET H8 across; left 20"
QString reviewLineText(const ReviewLine& line);

}  // namespace vorbix
