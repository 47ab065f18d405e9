#pragma once

#include <vector>

#include "engine/play.h"
#include "engine/move_generator.h"
#include "engine/position.h"

namespace vorbix {
class WordList;
}

namespace vorbix::testing {

// Every legal play found the slow and obvious way: every line, every span
// between two free squares, every word of the list of that length that fits
// the committed letters, every way the rack fills the rest; then the rules of
// a count checked one by one. Sorted in the order of the best plays.
std::vector<engine::Play> bruteForcePlays(const WordList& list, const engine::Position& position,
                                          int sevenTileBonus = engine::DefaultSevenTileBonus);

}  // namespace vorbix::testing
