#pragma once

#include <QString>

namespace vorbix {

struct Program;

// "Skip your turn" (Classic): the tiles laid go back to the rack and the turn
// passes to the other player, with no points.
void passTurn(Program& program);

// "Trade letters off" (Training and Classic): the letters chosen go back to
// the bag, the turn passes, and the rack is topped up.
void exchangeLetters(Program& program);

// The steps of a pass once it is agreed to: the tiles laid go back, the
// history tells it and the turn passes.
void skipTurn(Program& program);

// The steps of a trade once the letters are chosen ("?" for a blank): their
// tiles go back to the bag, the history tells it, the turn passes and the
// rack is topped up.
void tradeTiles(Program& program, int rack, const QString& letters);

}  // namespace vorbix
