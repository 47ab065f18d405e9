#pragma once

#include <optional>
#include <vector>

#include "engine/play.h"
#include "engine/position.h"
#include "model/leave_model.h"

namespace vorbix::engine {

// Bag tiles from which a leave counts in full: fewer, and the tiles kept
// matter less, for less of the game is left to use them in.
constexpr int FullLeaveBag = 14;
constexpr int TradeLeastBag = 7;

// How much the leave counts beside the points with this many tiles in the
// bag: in full from FullLeaveBag, less as the bag empties, not at all once empty.
double leaveWeight(int bagCount);

// The tiles of the position's rack that the play keeps.
LeaveCounts leaveOf(const Position& position, const Play& play);

// What the strongest level does: a play, a trade keeping `kept`, or a pass.
struct ValuedChoice {
    std::optional<Play> play;
    bool trade = false;
    LeaveCounts kept{};
    // Points plus the weighed leave.
    double value = 0;
};

// The play of the highest value (points and weighed leave; the order of
// comesBefore among equals), or, when trading is allowed, a trade that keeps
// a leave worth more; a pass only when neither exists.
ValuedChoice chooseByValue(const std::vector<Play>& plays, const Position& position, int bagCount, bool tradeAllowed,
                           const LeaveModel& model);

// The value of each play, as chooseByValue weighs it.
double playValue(const Play& play, const Position& position, int bagCount, const LeaveModel& model);

}  // namespace vorbix::engine
