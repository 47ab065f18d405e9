#pragma once

#include <atomic>

#include "engine/leave_choice.h"
#include "engine/move_generator.h"

namespace vorbix::engine {

// The end of a game is searched within this many lookups of a rack's plays:
// under a second a turn on a two-core machine (docs/computer-player.md).
constexpr long EndgameLookups = 6000;

// What the strongest level knows of a turn.
struct ChampionQuestion {
    // The board and its rack.
    Position position;
    // The tiles it has not seen: once the bag is empty, the other rack.
    LeaveCounts unseen{};
    int bag = 0;
    bool tradeAllowed = false;
    // Turns in a row without points before this one.
    int scorelessTurns = 0;
};

// Champion's choice: by points and leave values while the bag holds tiles,
// by a search of both racks' plays once it is empty.
ValuedChoice championChoice(const MoveGenerator& generator, const ChampionQuestion& question, const LeaveModel& model,
                            long endgameLookups, const std::atomic<bool>& stop);

}  // namespace vorbix::engine
