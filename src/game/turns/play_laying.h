#pragma once

namespace vorbix {

struct Program;

namespace engine {
struct Play;
}

// Lays a play's tiles from the rack of the player to move as the player
// would drag them: the tiles of this turn come back to the rack first, then
// each tile is dropped on its square, a blank given its letter without the
// question. The player then counts the points as usual. False, with nothing
// moved, when the rack and the board no longer allow the play.
bool layPlay(Program& program, const engine::Play& play);

}  // namespace vorbix
