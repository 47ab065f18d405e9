/*
 * The three modes; every mode but Training has a second player.
 */
#pragma once

namespace vorbix {

enum class GameMode { Training = 1, Classic = 2, Duplicate = 3 };

constexpr bool hasSecondPlayer(GameMode mode) { return mode != GameMode::Training; }

}  // namespace vorbix
