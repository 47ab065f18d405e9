#pragma once

namespace vorbix {

struct Program;

// "Skip your turn" (Classic): the tiles laid go back to the rack and the turn
// passes to the other player, with no points.
void passTurn(Program& program);

// "Trade letters off" (Training and Classic): the letters chosen go back to
// the bag, the turn passes, and the rack is topped up.
void exchangeLetters(Program& program);

}  // namespace vorbix
