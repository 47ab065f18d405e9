/*
 * Reorders the rack of the person to move without changing what it holds. rackInHand decides which
 * rack, if any, may be touched. moveInRack either drops the tile on a free slot or slides the
 * tiles between to make room, and shuffleRack permutes the slots. Both write the new order back
 * through arrangeRack and refresh the view.
 */
#include "game/turns/rack_order.h"

#include <array>
#include <algorithm>
#include <random>

#include "game/program/program.h"
#include "game/turns/placement.h"
#include "game/views/view_updates.h"

namespace vorbix {

namespace {

using Slots = std::array<int, RackSize + 1>;

// The rack a person may put in order now; 0 for none.
int rackInHand(const Program& program)
{
    if (!program.game) return 0;
    const GameState& game = *program.game;
    const int rack = rackOfCurrentPlayer(game);
    // No reordering once the game is over, while the computer is to move, or while the rack is
    // hidden.
    if (game.gameOver || computerToMove(game) || !program.display.rackShown[rack]) return 0;
    return rack;
}

Slots slotsOf(const GameState& game, int rack)
{
    // Index 0 stays unused so that slot numbers from 1 index the array directly.
    Slots order{};
    for (int slot = 1; slot <= RackSize; ++slot) order[slot] = tileInSlot(game, rack, slot);
    return order;
}

}  // namespace

bool moveInRack(Program& program, int tile, int rack, int slot)
{
    // rackInHand gives 0 for none, so a rack of 0 is refused here before it could match.
    if (rack == 0 || rack != rackInHand(program) || slot < 1 || slot > RackSize) return false;
    GameState& game = *program.game;
    if (!canPickUp(game, tile, false)) return false;
    const TileLocation& from = game.tiles[tile].location;
    if (from.place != Place::OnRack || from.rack != rack || from.slot == slot) return false;
    if (tileInSlot(game, rack, slot) == NoTile) return dropOnSlot(program, tile, rack, slot);
    Slots order = slotsOf(game, rack);
    const int step = slot > from.slot ? 1 : -1;
    // Moving from slot 2 to slot 5 shifts slots 3, 4 and 5 down to 2, 3 and 4, and the tile takes
    // slot 5; moving left mirrors this.
    for (int each = from.slot; each != slot; each += step) order[each] = order[each + step];
    order[slot] = tile;
    arrangeRack(game, rack, order);
    refreshView(program);
    return true;
}

bool shuffleRack(Program& program)
{
    const int rack = rackInHand(program);
    if (rack == 0) return false;
    GameState& game = *program.game;
    Slots order = slotsOf(game, rack);
    // Drawn from the rack itself and the count of shuffles, not from the bag's
    // draws: the tiles to come stay those they would have been.
    std::seed_seq seed{order[1], order[2], order[3], order[4], order[5], order[6], order[7],
                       static_cast<int>(game.turnNumber), ++program.display.shuffles};
    std::minstd_rand draws(seed);
    // Starting at begin() + 1 skips the unused index 0; empty slots are shuffled along with the
    // tiles.
    std::shuffle(order.begin() + 1, order.end(), draws);
    arrangeRack(game, rack, order);
    refreshView(program);
    return true;
}

}  // namespace vorbix
