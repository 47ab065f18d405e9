#pragma once

namespace vorbix {

struct Program;
struct WordScore;

// Laying seven tiles in one row or one column earns the bonus of the settings, announced with the longest text of that
// direction.
void applySevenTileBonus(Program& program, WordScore& score);

}  // namespace vorbix
