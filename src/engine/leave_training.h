#pragma once

#include <functional>

#include "model/leave_model.h"

namespace vorbix::engine {

class WordGraph;

struct TrainingSettings {
    unsigned seed = 1;
    int gamesPerRound = 4000;
    int rounds = 3;
};

// Learns the leave values of a list from games the engine plays against
// itself: a round of games, each side choosing by the values learned so far
// (points alone in the first round), then the values fitted by least squares
// so that a leave is worth what its player scored on his next turn plus the
// weighed worth of the leave he kept then, above what he scores after
// keeping nothing. The same settings learn the same values. `progress` is
// told each round's end.
LeaveModel trainLeaves(const WordGraph& graph, const TrainingSettings& settings,
                       const std::function<void(int round, int samples)>& progress = {});

}  // namespace vorbix::engine
