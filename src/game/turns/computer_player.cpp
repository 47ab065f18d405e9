/*
 * Chooses the computer's move for each level and turns it into rack slots and squares.
 * thinkComputerMove may run off the game's thread. Champion with leave values weighs plays and
 * trades through championChoice. Expert, and Champion without values, take the generator's best
 * play. Club and Beginner return the candidates from drawnFrom, and moveOf later picks one with
 * drawPlay and a draw in [0, 1). tilesOf matches each placement of a play to a rack slot not yet
 * used.
 */
#include "game/turns/computer_player.h"

#include <algorithm>
#include <iterator>

#include "engine/champion_choice.h"
#include "engine/move_generator.h"
#include "engine/position.h"
#include "model/game_state.h"

namespace vorbix {

namespace {

constexpr int BeginnerMostTiles = 5;

template <typename Keep>
std::vector<engine::Play> sortedWhere(const std::vector<engine::Play>& plays, Keep keep)
{
    // Only the kept plays are sorted, so the cost follows the kept few and not every play.
    std::vector<engine::Play> kept;
    std::copy_if(plays.begin(), plays.end(), std::back_inserter(kept), keep);
    engine::sortPlays(kept);
    return kept;
}

// The slot of the first tile of the rack that lays this placement, and not yet taken.
int slotFor(const GameState& game, int rack, const engine::Placement& placement, const std::vector<PlannedTile>& taken)
{
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = tileInSlot(game, rack, slot);
        if (tile == NoTile) continue;
        // Skipping taken slots makes two placements of the same letter use two different tiles.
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

// The letters of the rack, in slot order, less the tiles a trade keeps.
QString tradedLetters(const GameState& game, int rack, LeaveCounts kept)
{
    QString traded;
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = tileInSlot(game, rack, slot);
        if (tile == NoTile) continue;
        const int kind = isBlank(tile) ? LeaveBlank : TileTable[tile].letter - 'A';
        // For a rack A, A, B that keeps one A, the first A is kept and the second A and the B are
        // traded: "AB".
        if (kept[kind] > 0)
            --kept[kind];
        else
            traded += QChar::fromLatin1(TileTable[tile].letter);
    }
    return traded;
}

// The tiles neither on the board nor on the rack: the bag and the other rack.
LeaveCounts unseenTiles(const GameState& game, int rack)
{
    LeaveCounts unseen{};
    for (int tile = 1; tile <= TileCount; ++tile) {
        const TileLocation& where = game.tiles[tile].location;
        // Only locked board tiles are left out, so a tile on the board that is not locked still
        // counts as unseen.
        if (where.place == Place::OnBoard && game.tiles[tile].locked) continue;
        if (where.place == Place::OnRack && where.rack == rack) continue;
        ++unseen[isBlank(tile) ? LeaveBlank : TileTable[tile].letter - 'A'];
    }
    return unseen;
}

ComputerMove championMove(const engine::MoveGenerator& generator, const GameState& game,
                          const ComputerQuestion& question, const std::atomic<bool>& stop)
{
    const int rack = question.rack;
    const engine::ChampionQuestion asked{engine::positionOf(game, rack), unseenTiles(game, rack), bagCount(game),
                                         question.tradeAllowed, game.scorelessTurns};
    const engine::ValuedChoice choice =
        engine::championChoice(generator, asked, *question.leaves, engine::EndgameLookups, stop);
    if (choice.play) return {tilesOf(game, rack, *choice.play), false, {}};
    if (choice.trade) return {{}, true, tradedLetters(game, rack, choice.kept)};
    // With neither a play nor a trade the move is empty, which the turn carries out as a skip.
    return {};
}

}  // namespace

std::vector<engine::Play> drawnFrom(const std::vector<engine::Play>& plays, ComputerLevel level)
{
    if (plays.empty()) return {};
    // best is the play that comes before all others under comesBefore; max_element under that
    // order gives the last, the weakest.
    const engine::Play& best = *std::min_element(plays.begin(), plays.end(), engine::comesBefore);
    switch (level) {
    case ComputerLevel::Beginner: {
        std::vector<engine::Play> candidates = sortedWhere(plays, [&best](const engine::Play& play) {
            // With the best worth 40, a Beginner keeps plays of at most five tiles worth 20 or
            // less.
            return play.tileCount() <= BeginnerMostTiles && play.points * 2 <= best.points;
        });
        if (candidates.empty()) return {*std::max_element(plays.begin(), plays.end(), engine::comesBefore)};
        return candidates;
    }
    case ComputerLevel::Club:
        // The plays worth at least 60 % of the best.
        return sortedWhere(plays, [&best](const engine::Play& play) { return play.points * 10 >= best.points * 6; });
    case ComputerLevel::Expert:
    case ComputerLevel::Champion: break;
    }
    return {best};
}

engine::Play drawPlay(const std::vector<engine::Play>& candidates, ComputerLevel level, double draw)
{
    // Club's least play weighs one, and one more for each point a play is worth above it.
    const int least = candidates.back().points;
    const auto weight = [level, least](const engine::Play& play) {
        return level == ComputerLevel::Club ? play.points - least + 1 : 1;
    };
    long total = 0;
    for (const engine::Play& play : candidates) total += weight(play);
    // For Club plays of 20, 18 and 15 points the weights are 6, 4 and 1, a total of 11. A draw of
    // 0.5 gives at = 5, which the 20's weight of 6 brings below 0, so the 20 is chosen.
    long at = static_cast<long>(draw * static_cast<double>(total));
    for (const engine::Play& play : candidates) {
        at -= weight(play);
        if (at < 0) return play;
    }
    // This is a fallback in case the truncated product reaches total.
    return candidates.back();
}

std::optional<engine::Play> choosePlay(const std::vector<engine::Play>& plays, ComputerLevel level, double draw)
{
    const std::vector<engine::Play> candidates = drawnFrom(plays, level);
    if (candidates.empty()) return std::nullopt;
    return drawPlay(candidates, level, draw);
}

ComputerThought thinkComputerMove(const engine::WordGraph& graph, const GameState& game,
                                  const ComputerQuestion& question, const std::atomic<bool>& stop)
{
    const int rack = question.rack;
    const engine::Position position = engine::positionOf(game, rack);
    const engine::MoveGenerator generator(graph, question.sevenTileBonus);
    // Champion without leave values falls through to the best play, as Expert does.
    if (question.level == ComputerLevel::Champion && question.leaves)
        return {championMove(generator, game, question, stop), {}};
    std::optional<engine::Play> play;
    if (question.level == ComputerLevel::Club || question.level == ComputerLevel::Beginner) {
        std::vector<engine::Play> candidates = drawnFrom(generator.allPlays(position), question.level);
        // With no candidates, play stays unset, so Club and Beginner go on to the trade or skip
        // below.
        if (!candidates.empty()) return {{}, std::move(candidates)};
    } else {
        play = generator.bestPlay(position);
    }
    if (play) return {{tilesOf(game, rack, *play), false, {}}, {}};
    if (!question.tradeAllowed) return {};
    // With no play, the whole rack is traded in slot order when a trade is allowed; otherwise the
    // empty move skips.
    return {{{}, true, slotOrderLetters(game, rack)}, {}};
}

ComputerMove moveOf(const GameState& game, int rack, ComputerLevel level, const ComputerThought& thought, double draw)
{
    // With no candidates the thought already holds the move, and the draw is not used.
    if (thought.candidates.empty()) return thought.move;
    return {tilesOf(game, rack, drawPlay(thought.candidates, level, draw)), false, {}};
}

}  // namespace vorbix
