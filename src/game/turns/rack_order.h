#pragma once

namespace vorbix {

struct Program;

// The rack on display put in order by hand; the game does not change.

// A rack tile dropped on another slot of its own rack: on a free slot as any
// drop; on an occupied one it takes that slot and the tiles between close up.
// False when the tile or the slot is not of the rack on display.
bool moveInRack(Program& program, int tile, int rack, int slot);
// "Shuffle": the tiles of the rack on display in a random order; false when no rack is played from now.
bool shuffleRack(Program& program);

}  // namespace vorbix
