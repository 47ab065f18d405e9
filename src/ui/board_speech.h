#pragma once

#include <QString>

namespace vorbix {

struct Program;

// What a screen reader says of each square and rack slot, from the game state.

// "H8, double word, empty", "H8, Q, 10 points, laid this turn", "D4, blank standing for E".
QString cellName(const Program& program, int square);
// "Rack 3 of 7: R, 1 point", "Rack 4 of 7: empty".
QString slotName(const Program& program, int rack, int slot);
// The player whose rack it is; the shared rack of a duplicate game has no owner.
QString rackName(const Program& program, int rack);

}  // namespace vorbix
