#include "game/turns/play_laying.h"

#include <vector>

#include "engine/play.h"
#include "engine/word_graph.h"
#include "game/advice/best_plays.h"
#include "game/program/program.h"
#include "game/turns/placement.h"

namespace vorbix {

namespace {

// The rack with the turn's tiles counted as its own holds every tile the
// play lays, the player may pick them up, and no committed tile stands on
// the play's squares.
bool playFits(const GameState& game, const std::vector<engine::Placement>& placements)
{
    const int rack = rackOfCurrentPlayer(game);
    for (int slot = 1; slot <= RackSize; ++slot)
        if (const int tile = tileInSlot(game, rack, slot); tile != NoTile && !canPickUp(game, tile, false))
            return false;
    engine::Position position = positionToMove(game);
    for (const engine::Placement& placement : placements) {
        const int tile = tileOnSquare(game, placement.square);
        if (tile != NoTile && game.tiles[tile].locked) return false;
        std::uint8_t& left = position.rack[placement.blank ? engine::BlankIndex : engine::letterCode(placement.letter)];
        if (left == 0) return false;
        --left;
    }
    return true;
}

// The first tile of the player's rack, in slot order, that lays as the placement says.
int rackTileFor(const GameState& game, const engine::Placement& placement)
{
    const int rack = rackOfCurrentPlayer(game);
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = tileInSlot(game, rack, slot);
        if (tile == NoTile) continue;
        if (engine::laysAs(tile, placement)) return tile;
    }
    return NoTile;
}

}  // namespace

bool layPlay(Program& program, const engine::Play& play)
{
    const std::vector<engine::Placement> placements = engine::placementsOf(play);
    if (!program.game || !playFits(*program.game, placements)) return false;
    returnTilesToRack(program);
    for (const engine::Placement& placement : placements) {
        const int tile = rackTileFor(*program.game, placement);
        const bool laid = placement.blank ? dropOnSquare(program, tile, placement.square, placement.letter)
                                          : dropOnSquare(program, tile, placement.square);
        if (!laid) return false;
    }
    return true;
}

}  // namespace vorbix
