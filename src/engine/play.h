#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/square.h"

namespace vorbix::engine {

struct Position;

// Along a row (left to right) or a column (top to bottom).
enum class Direction : std::uint8_t { Across, Down };

// One tile a play lays: its square, the letter it shows, whether it is a blank.
struct Placement {
    int square = 0;
    char letter = 0;
    bool blank = false;

    bool operator==(const Placement&) const = default;
};

// One legal play, small enough to be copied and sorted by the thousand. It is
// told by its main word: the word along its direction that holds every new
// tile (a one-tile play is across when it forms an across word, else down).
struct Play {
    // The main word's letters, a blank's in lower case, then zeros.
    std::array<char, BoardSize> letters{};
    // Bit i: letter i of the main word is a tile this play lays.
    std::uint16_t newTiles = 0;
    std::int16_t points = 0;
    // The square of the main word's first letter.
    std::uint8_t start = 0;
    std::uint8_t length = 0;
    Direction direction = Direction::Across;

    std::string_view word() const { return {letters.data(), length}; }
    int tileCount() const;
    // The square of letter `at` of the main word.
    int squareOf(int at) const;

    bool operator==(const Play&) const = default;
};

// The order of the best plays: points descending, then the main word by code
// point (capitals before blanks' lower case), then the start square, then
// across before down. Distinct plays are never equal in it.
bool comesBefore(const Play& a, const Play& b);
void sortPlays(std::vector<Play>& plays);

// The tiles a play lays, left to right or top to bottom.
std::vector<Placement> placementsOf(const Play& play);
// Writes the tiles the play lays onto the board of `position`; its rack is left alone.
void layOnBoard(Position& position, const Play& play);
// Tile `tile` (1 to 102) can lay the placement: a blank a blank's, any other a tile of its letter.
bool laysAs(int tile, const Placement& placement);

}  // namespace vorbix::engine
