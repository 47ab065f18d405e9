#pragma once

namespace vorbix {

struct Program;

// The racks are never filled inside the event that asks for it: 100 ms later,
// once the window has repainted.
void requestFillRacks(Program& program);

// Tops the racks up from the bag, shows the rack of the player to move and
// notices the end of the game.
void fillRacks(Program& program);

// Shows the rack of the player to move, with its tiles, and hides the other.
void showRackOfCurrentPlayer(Program& program);

}  // namespace vorbix
