#pragma once

#include <atomic>
#include <optional>

#include "engine/move_generator.h"
#include "model/leave_model.h"

namespace vorbix::engine {

// The end of a game, once the bag is empty: both racks are known (the other
// is the tiles the player to move has not seen), and the search looks down
// both players' plays and passes for the line that leaves the player to move
// the best final spread, the letters left on the racks counted as the game
// counts them: the player who goes out takes the other's letters; six turns
// in a row without points take each player's own off his score. The player
// to move plays when he can: he passes only without a play.
struct EndgameResult {
    // The first play of the line found; none when there is no play.
    std::optional<Play> play;
    // The spread it leads to from here, for the player to move.
    int spread = 0;
    // The depth in turns of the last search that finished.
    int depth = 0;
};

struct EndgameQuestion {
    // The board and the rack of the player to move.
    Position position;
    LeaveCounts otherRack{};
    // Turns in a row without points before this one.
    int scorelessTurns = 0;
    // How many times the plays of a rack may be looked for: the search's
    // bound, which a seeded game keeps the same from run to run, as a time would not.
    long lookups = 0;
};

// Searches deeper and deeper (negamax with alpha-beta, plays tried by points)
// until the whole end is seen, the lookups run out or `stop` is set, and
// gives the best line of the deepest search finished; nothing when stopped
// before the first.
EndgameResult solveEndgame(const MoveGenerator& generator, const EndgameQuestion& question,
                           const std::atomic<bool>& stop);

}  // namespace vorbix::engine
