#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/square.h"

namespace vorbix {
struct GameState;
}

namespace vorbix::engine {

// Index of the blanks in a rack's counts, after the 26 letters.
constexpr int BlankIndex = 26;
constexpr int RackCapacity = 7;

// What the engine plays on: the committed tiles of the board and the rack of
// the player to move.
struct Position {
    // By square 1 to 225 (0 unused): 'A' to 'Z', or 0 for an empty square;
    // any other character is a tile that no word of the list goes through.
    std::array<char, SquareCount + 1> letters{};
    // By square: the tile is a blank standing for its letter.
    std::array<bool, SquareCount + 1> blanks{};
    // The rack's tiles by letter code, blanks at BlankIndex: seven at most.
    std::array<std::uint8_t, BlankIndex + 1> rack{};

    bool boardEmpty() const;
    int rackSize() const;

    bool operator==(const Position&) const = default;
};

// The locked tiles of the board and the tiles on one rack (1 or 2); tiles laid
// this turn and not committed are left out.
Position positionOf(const GameState& game, int rack);

// A board written as 15 rows of 15 characters joined by "/", row A first ("."
// an empty square, a capital a tile, a lower-case letter a blank standing for
// it), and a rack of capitals and "?" for a blank; nothing when either is malformed.
std::optional<Position> parsePosition(std::string_view board, std::string_view rack);

}  // namespace vorbix::engine
