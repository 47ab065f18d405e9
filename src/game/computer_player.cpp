/*
 * Chooses the computer's play and maps it to tiles of its rack. planComputerMove builds the
 * position and, at Expert, asks the generator only for the best play; at other levels it gathers
 * every play and lets choosePlay pick one with a random draw from the platform. tilesOf then gives
 * each placement of the play a distinct rack slot. With no play, the move lays no tiles and trades
 * when a trade is allowed.
 */
#include "game/computer_player.h"

#include <algorithm>
#include <iterator>

#include "engine/move_generator.h"
#include "engine/position.h"
#include "model/game_state.h"
#include "platform/platform.h"

namespace vorbix {

namespace {

constexpr int BeginnerMostTiles = 5;

// The one of `candidates`, sorted, that `draw` falls on when each weighs `weight(play)`.
template <typename Weight>
engine::Play drawWeighted(std::vector<engine::Play> candidates, double draw, Weight weight)
{
    // Each play takes a stretch of the total weight in sorted order, and the draw in [0, 1) points
    // into it: with weights 3, 1 and 2 and a draw of 0.5, at starts at 3, stays at 0 after the
    // first play, and falls to -1 on the second, which is chosen.
    engine::sortPlays(candidates);
    long total = 0;
    for (const engine::Play& play : candidates) total += weight(play);
    long at = static_cast<long>(draw * static_cast<double>(total));
    for (const engine::Play& play : candidates) {
        at -= weight(play);
        if (at < 0) return play;
    }
    return candidates.back();
}

template <typename Keep>
std::vector<engine::Play> playsWhere(const std::vector<engine::Play>& plays, Keep keep)
{
    std::vector<engine::Play> kept;
    std::copy_if(plays.begin(), plays.end(), std::back_inserter(kept), keep);
    return kept;
}

// The plays worth at least 60 % of the best; one weighs one point more than
// the least of them for each point it is worth above it.
engine::Play clubPlay(const std::vector<engine::Play>& plays, int best, double draw)
{
    // The 60 % test in integers, free of rounding: with a best of 50, plays of 30 points or more
    // are kept. The best play always passes when its points are zero or more, so the list is never
    // empty.
    const std::vector<engine::Play> candidates =
        playsWhere(plays, [best](const engine::Play& play) { return play.points * 10 >= best * 6; });
    const int least = std::min_element(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
                          return a.points < b.points;
                      })->points;
    // With the least at 30, a 30-point play weighs 1 and a 50-point play 21.
    return drawWeighted(candidates, draw, [least](const engine::Play& play) { return play.points - least + 1; });
}

engine::Play beginnerPlay(const std::vector<engine::Play>& plays, int best, double draw)
{
    // With a best of 40, plays of 20 points or fewer that lay at most five tiles are kept, each as
    // likely as the other.
    const std::vector<engine::Play> candidates = playsWhere(plays, [best](const engine::Play& play) {
        return play.tileCount() <= BeginnerMostTiles && play.points * 2 <= best;
    });
    // With none kept, the play that comes last in the engine's order is chosen, the weakest.
    if (candidates.empty()) return *std::max_element(plays.begin(), plays.end(), engine::comesBefore);
    return drawWeighted(candidates, draw, [](const engine::Play&) { return 1; });
}

// The slot of the first tile of the rack that lays this placement, and not yet taken.
int slotFor(const GameState& game, int rack, const engine::Placement& placement, const std::vector<PlannedTile>& taken)
{
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = tileInSlot(game, rack, slot);
        if (tile == NoTile) continue;
        // Slots already planned for this play are passed over, so two placements of the same
        // letter take two different tiles.
        if (std::any_of(taken.begin(), taken.end(), [slot](const PlannedTile& t) { return t.slot == slot; })) continue;
        if (engine::laysAs(tile, placement)) return slot;
    }
    return NoSlot;
}

std::vector<PlannedTile> tilesOf(const GameState& game, int rack, const engine::Play& play)
{
    std::vector<PlannedTile> tiles;
    for (const engine::Placement& placement : engine::placementsOf(play))
        tiles.push_back(
            {slotFor(game, rack, placement, tiles), placement.square, placement.blank ? placement.letter : '\0'});
    return tiles;
}

}  // namespace

std::optional<engine::Play> choosePlay(const std::vector<engine::Play>& plays, ComputerLevel level, double draw)
{
    if (plays.empty()) return std::nullopt;
    // The play that comes first in the engine's order, the most points.
    const engine::Play& best = *std::min_element(plays.begin(), plays.end(), engine::comesBefore);
    switch (level) {
    case ComputerLevel::Beginner: return beginnerPlay(plays, best.points, draw);
    case ComputerLevel::Club: return clubPlay(plays, best.points, draw);
    case ComputerLevel::Expert: break;
    }
    return best;
}

ComputerMove planComputerMove(const engine::WordGraph& graph, const GameState& game, int rack, ComputerLevel level,
                              int sevenTileBonus, bool tradeAllowed, Platform& platform)
{
    const engine::Position position = engine::positionOf(game, rack);
    const engine::MoveGenerator generator(graph, sevenTileBonus);
    std::optional<engine::Play> play;
    if (level == ComputerLevel::Expert) {
        play = generator.bestPlay(position);
    } else {
        const std::vector<engine::Play> plays = generator.allPlays(position);
        // The platform's random draw is taken only when there are plays to choose among.
        if (!plays.empty()) play = choosePlay(plays, level, platform.random());
    }
    // No play: no tiles, and a trade of the whole rack only when tradeAllowed; otherwise the turn
    // is skipped.
    if (!play) return {{}, tradeAllowed};
    return {tilesOf(game, rack, *play), false};
}

}  // namespace vorbix
