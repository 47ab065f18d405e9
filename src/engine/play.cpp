#include "engine/play.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vorbix::engine {

int Play::tileCount() const { return std::popcount(newTiles); }

int Play::squareOf(int at) const { return start + at * (direction == Direction::Across ? 1 : BoardSize); }

bool comesBefore(const Play& a, const Play& b)
{
    if (a.points != b.points) return a.points > b.points;
    // The letters after a word are zeros, so a word comes before its extensions.
    if (const int order = std::memcmp(a.letters.data(), b.letters.data(), BoardSize); order != 0) return order < 0;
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

}  // namespace vorbix::engine
