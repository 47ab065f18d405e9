/*
 * Maps a tile's place in the game to the position, in twips, that saved games store, and maps a
 * position back. Board squares and rack slots lie on a 510-twip grid. A tile in the bag stands at
 * one of two fixed spots or at its own home cell in a five-column grid to the right. placeAt
 * reverses positionOf with the same arithmetic, but it cannot tell which tile a bag position
 * belongs to.
 */
#include "game/tile_positions.h"

namespace vorbix {

namespace {

constexpr int Step = 510;
constexpr int RackTop = 1800;
constexpr int BagLeft = 12500;
constexpr TilePosition AfterDuplicateTurn{13000, RackTop};
constexpr TilePosition Exchanged{12660, 1860};

int rackLeft(int rack) { return rack == 1 ? 7980 : 8010; }

// Tile 7, for example, is in column 6 % 5 = 1 and row 6 / 5 = 1, which gives (13680, 600).
TilePosition homeInBag(int tile) { return {13140 + 540 * ((tile - 1) % 5), 60 + 540 * ((tile - 1) / 5)}; }

std::optional<int> slotAt(TilePosition position, int rack)
{
    const int offset = position.x() - rackLeft(rack);
    // Rack 1's slot 3 stands at x 7980 + 2 × 510 = 9000. An x off the step, left of the rack or
    // past RackSize slots is no slot.
    if (position.y() != RackTop || offset < 0 || offset % Step != 0 || offset / Step >= RackSize) return std::nullopt;
    return offset / Step + 1;
}

std::optional<int> squareOf(TilePosition position)
{
    const int left = position.x() - 240;
    const int top = position.y() - 300;
    // The board's top-left square is at (240, 300); each 510 twips further is one column or row.
    if (left < 0 || top < 0 || left % Step != 0 || top % Step != 0) return std::nullopt;
    const int column = left / Step;
    const int row = top / Step;
    if (column >= BoardSize || row >= BoardSize) return std::nullopt;
    return squareAt(row, column);
}

}  // namespace

TilePosition positionOf(const GameState& game, int tile)
{
    const TileState& state = game.tiles[tile];
    const TileLocation& where = state.location;
    switch (where.place) {
    case Place::OnBoard: return {240 + Step * columnOf(where.square), 300 + Step * rowOf(where.square)};
    case Place::OnRack: return {rackLeft(where.rack) + Step * (where.slot - 1), RackTop};
    case Place::InBag: break;
    }
    switch (state.bagPlace) {
    case BagPlace::AfterDuplicateTurn: return AfterDuplicateTurn;
    case BagPlace::Exchanged: return Exchanged;
    case BagPlace::Home: break;
    }
    return homeInBag(tile);
}

std::optional<PlacedTile> placeAt(TilePosition position)
{
    // Every x from BagLeft on is the bag. The exact Exchanged spot and any position with x 13000
    // whatever its y are the two special spots; everything else counts as home.
    if (position.x() >= BagLeft) {
        const BagPlace place = position == Exchanged                      ? BagPlace::Exchanged
                               : position.x() == AfterDuplicateTurn.x() ? BagPlace::AfterDuplicateTurn
                                                                         : BagPlace::Home;
        return PlacedTile{{}, place};
    }
    // The two racks' left edges differ by 30, which is no multiple of 510, so a position matches
    // at most one rack.
    for (int rack = 1; rack <= 2; ++rack)
        if (const auto slot = slotAt(position, rack)) return PlacedTile{{Place::OnRack, rack, *slot, 0}, BagPlace::Home};
    if (const auto square = squareOf(position)) return PlacedTile{{Place::OnBoard, 0, 0, *square}, BagPlace::Home};
    return std::nullopt;
}

}  // namespace vorbix
