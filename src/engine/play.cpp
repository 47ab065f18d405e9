/*
 * Works out where a play's letters lie and how plays order, turns a play's new tiles into
 * placements and lays them on a position. A set bit of newTiles marks a new tile at that place of
 * the word, and a lower-case letter is a blank showing that letter.
 */
#include "engine/play.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/position.h"
#include "model/tiles.h"

namespace vorbix::engine {

int Play::tileCount() const { return std::popcount(newTiles); }

// Across steps one square, down one line of BoardSize: start 20, place 3 is square 23 across and
// 20 + 3 times 15 = 65 down.
int Play::squareOf(int at) const { return start + at * (direction == Direction::Across ? 1 : BoardSize); }

namespace {

// Eight letters from `at` as one number that orders as they do.
std::uint64_t lettersAt(const Play& play, std::size_t at)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, play.letters.data() + at, sizeof bytes);
    // Bytes read on a little-endian machine are swapped, so the first letter is the highest byte
    // and the numbers order as the letters do.
    if constexpr (std::endian::native == std::endian::little) bytes = __builtin_bswap64(bytes);
    return bytes;
}

}  // namespace

bool comesBefore(const Play& a, const Play& b)
{
    if (a.points != b.points) return a.points > b.points;
    // The letters after a word are zeros, so a word comes before its extensions.
    // Letters 0 to 7, then 7 to 14: 7 is equal when the first eight are.
    for (const std::size_t at : {std::size_t{0}, std::size_t{BoardSize - 8}})
        if (const std::uint64_t x = lettersAt(a, at), y = lettersAt(b, at); x != y) return x < y;
    if (a.start != b.start) return a.start < b.start;
    return a.direction < b.direction;
}

void sortPlays(std::vector<Play>& plays) { std::sort(plays.begin(), plays.end(), comesBefore); }

std::vector<Placement> placementsOf(const Play& play)
{
    std::vector<Placement> placements;
    for (int at = 0; at < play.length; ++at) {
        if (!(play.newTiles >> at & 1)) continue;
        const char shown = play.letters[static_cast<std::size_t>(at)];
        const bool blank = shown >= 'a' && shown <= 'z';
        placements.push_back({play.squareOf(at), blank ? static_cast<char>(shown - 'a' + 'A') : shown, blank});
    }
    return placements;
}

bool laysAs(int tile, const Placement& placement)
{
    // A blank placement takes any blank tile; a lettered one takes only a non-blank tile of that
    // letter.
    return placement.blank ? isBlank(tile) : !isBlank(tile) && TileTable[tile].letter == placement.letter;
}

void layOnBoard(Position& position, const Play& play)
{
    for (int at = 0; at < play.length; ++at) {
        if (!(play.newTiles >> at & 1)) continue;
        const char shown = play.letters[static_cast<std::size_t>(at)];
        const bool blank = shown >= 'a' && shown <= 'z';
        position.letters[play.squareOf(at)] = blank ? static_cast<char>(shown - 'a' + 'A') : shown;
        position.blanks[play.squareOf(at)] = blank;
    }
}

}  // namespace vorbix::engine
