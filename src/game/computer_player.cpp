#include "game/computer_player.h"

#include <algorithm>

#include "engine/move_generator.h"
#include "engine/position.h"
#include "model/game_state.h"
#include "platform/platform.h"

namespace vorbix {

namespace {

constexpr int BeginnerMostTiles = 5;

// The index `draw` falls on when each play of `candidates` weighs `weight(play)`.
template <typename Weight>
std::size_t drawWeighted(const std::vector<const engine::Play*>& candidates, double draw, Weight weight)
{
    long total = 0;
    for (const engine::Play* play : candidates) total += weight(*play);
    long at = static_cast<long>(draw * static_cast<double>(total));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        at -= weight(*candidates[i]);
        if (at < 0) return i;
    }
    return candidates.size() - 1;
}

// The plays worth at least 60 % of the best lead the sorted list; one weighs
// one point more than the least of them for each point it is worth above it.
engine::Play clubPlay(const std::vector<engine::Play>& sorted, double draw)
{
    const int best = sorted.front().points;
    std::vector<const engine::Play*> candidates;
    for (const engine::Play& play : sorted) {
        if (play.points * 10 < best * 6) break;
        candidates.push_back(&play);
    }
    const int least = candidates.back()->points;
    return *candidates[drawWeighted(candidates, draw, [least](const engine::Play& play) { return play.points - least + 1; })];
}

engine::Play beginnerPlay(const std::vector<engine::Play>& sorted, double draw)
{
    const int best = sorted.front().points;
    std::vector<const engine::Play*> candidates;
    for (const engine::Play& play : sorted)
        if (play.tileCount() <= BeginnerMostTiles && play.points * 2 <= best) candidates.push_back(&play);
    if (candidates.empty()) return sorted.back();
    return *candidates[drawWeighted(candidates, draw, [](const engine::Play&) { return 1; })];
}

// The slot of the first tile of the rack that lays this placement, and not yet taken.
int slotFor(const GameState& game, int rack, const engine::Placement& placement, const std::vector<PlannedTile>& taken)
{
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = tileInSlot(game, rack, slot);
        if (tile == NoTile) continue;
        if (std::any_of(taken.begin(), taken.end(), [slot](const PlannedTile& t) { return t.slot == slot; })) continue;
        if (placement.blank ? isBlank(tile) : !isBlank(tile) && TileTable[tile].letter == placement.letter) return slot;
    }
    return NoSlot;
}

std::vector<PlannedTile> tilesOf(const GameState& game, int rack, const engine::Play& play)
{
    std::vector<PlannedTile> tiles;
    for (const engine::Placement& placement : engine::placementsOf(play))
        tiles.push_back({slotFor(game, rack, placement, tiles), placement.square, placement.blank ? placement.letter : '\0'});
    return tiles;
}

}  // namespace

std::optional<engine::Play> choosePlay(const std::vector<engine::Play>& sorted, ComputerLevel level, double draw)
{
    if (sorted.empty()) return std::nullopt;
    switch (level) {
    case ComputerLevel::Beginner: return beginnerPlay(sorted, draw);
    case ComputerLevel::Club: return clubPlay(sorted, draw);
    case ComputerLevel::Expert: break;
    }
    return sorted.front();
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
        std::vector<engine::Play> plays = generator.allPlays(position);
        engine::sortPlays(plays);
        if (!plays.empty()) play = choosePlay(plays, level, platform.random());
    }
    if (!play) return {{}, tradeAllowed};
    return {tilesOf(game, rack, *play), false};
}

}  // namespace vorbix
