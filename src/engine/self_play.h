#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "engine/champion_choice.h"
#include "engine/leave_choice.h"
#include "engine/move_generator.h"

namespace vorbix::engine {

// Games the engine plays against itself by the rules of a Classic game
// against the computer, without the game's procedures: to learn leave
// values and to measure the levels against each other.

// What a turn of a self-played game was.
struct SelfPlayTurn {
    int player = 0;
    // A play, a trade, or neither (a pass).
    bool played = false;
    bool traded = false;
    int points = 0;
    // The tiles kept, and the bag when they were kept (before the refill).
    LeaveCounts leave{};
    int bag = 0;
    // The processor time of the choice, in microseconds.
    double thinking = 0;
};

struct SelfPlayGame {
    std::array<int, 2> scores{};
    std::vector<SelfPlayTurn> turns;
    // False only when a game ran past the longest any game can last.
    bool ended = false;
};

// What a player of the state of a game chooses: the whole state is given so
// that the strongest level can read the unseen tiles once the bag is empty.
struct SelfPlayState {
    Position position;
    // The other player's rack, by kind.
    LeaveCounts otherRack{};
    int bag = 0;
    // Turns in a row without points before this one.
    int scorelessTurns = 0;
};
using SelfPlayChooser = std::function<ValuedChoice(const SelfPlayState&)>;

// The points-only level: the best play, else a trade of the whole rack when
// the bag allows it, else a pass.
SelfPlayChooser expertChooser(const MoveGenerator& generator);
// Points and leave values.
SelfPlayChooser leaveChooser(const MoveGenerator& generator, const LeaveModel& model);
// Champion: points and leave values, and the search of the end once the bag
// is empty, bound to `endgameLookups` a turn. It reads the other rack only as
// the tiles it has not seen, once the bag is empty.
SelfPlayChooser championChooser(const MoveGenerator& generator, const LeaveModel& model, long endgameLookups);

// One game, player `first` (0 or 1) to move first, the tiles drawn with `random`.
SelfPlayGame playSelfGame(const std::array<SelfPlayChooser, 2>& players, int first, std::mt19937& random);

}  // namespace vorbix::engine
