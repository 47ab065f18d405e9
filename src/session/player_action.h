#pragma once

#include <QString>

#include <variant>
#include <vector>

namespace vorbix {

// A tile a player lays: its square (1 to 225, row by row) and the letter it
// shows, A to Z; a blank shows the letter it stands for.
struct LaidTile {
    int square = 0;
    char letter = 0;
    bool blank = false;

    bool operator==(const LaidTile&) const = default;
};

// What a player does on his turn, and nothing more: never a score, a rack or the bag.
struct PlayAction {
    std::vector<LaidTile> tiles;

    bool operator==(const PlayAction&) const = default;
};

// The letters sent back to the bag, in capitals, "?" for a blank.
struct TradeAction {
    QString letters;

    bool operator==(const TradeAction&) const = default;
};

struct PassAction {
    bool operator==(const PassAction&) const = default;
};

using PlayerAction = std::variant<PlayAction, TradeAction, PassAction>;

}  // namespace vorbix
