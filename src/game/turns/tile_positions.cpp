/*
 * Maps each tile's place in the game to a stored position in twips and back, and turns the
 * positions of a saved game into a board, racks and bag. positionOf and placeAt are inverse over
 * the positions this code writes: squares and rack slots lie on a grid with a 510 step, and any
 * position at or right of BagLeft reads as a place in the bag. placedTiles checks every tile's
 * position, refusing unknown places and two tiles on one square or slot, and layTiles rebuilds the
 * game from its result.
 */
#include "game/turns/tile_positions.h"

#include <QCoreApplication>

namespace vorbix {

namespace {

constexpr int Step = 510;
constexpr int RackTop = 1800;
constexpr int BagLeft = 12500;
constexpr TilePosition AfterDuplicateTurn{13000, RackTop};
constexpr TilePosition Exchanged{12660, 1860};

// Example: slot 3 of rack 1 stands at x 7980 + 2 × 510 = 9000, y 1800.
int rackLeft(int rack) { return rack == 1 ? 7980 : 8010; }

// Five home places per row: tile 7 sits at x 13140 + 540 × 1 = 13680, y 60 + 540 × 1 = 600.
TilePosition homeInBag(int tile) { return {13140 + 540 * ((tile - 1) % 5), 60 + 540 * ((tile - 1) / 5)}; }

std::optional<int> slotAt(TilePosition position, int rack)
{
    const int offset = position.x() - rackLeft(rack);
    // The position must lie on the rack row, at or right of the rack's left, on a 510 step and
    // within RackSize slots; x 9000 on rack 1 gives offset 1020, so slot 3.
    if (position.y() != RackTop || offset < 0 || offset % Step != 0 || offset / Step >= RackSize) return std::nullopt;
    return offset / Step + 1;
}

std::optional<int> squareOf(TilePosition position)
{
    const int left = position.x() - 240;
    const int top = position.y() - 300;
    // Example: (1260, 810) gives left 1020 and top 510, so column 2 and row 1.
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
    if (position.x() >= BagLeft) {
        // Only the exact Exchanged position reads as exchanged. Any x equal to
        // AfterDuplicateTurn's reads as that place whatever its y, and any other position from
        // BagLeft on reads as the tile's home.
        const BagPlace place = position == Exchanged                      ? BagPlace::Exchanged
                               : position.x() == AfterDuplicateTurn.x() ? BagPlace::AfterDuplicateTurn
                                                                         : BagPlace::Home;
        return PlacedTile{{}, place};
    }
    // The two racks start 30 apart, so a position matches a slot of one rack only.
    for (int rack = 1; rack <= 2; ++rack)
        if (const auto slot = slotAt(position, rack)) return PlacedTile{{Place::OnRack, rack, *slot, 0}, BagPlace::Home};
    if (const auto square = squareOf(position)) return PlacedTile{{Place::OnBoard, 0, 0, *square}, BagPlace::Home};
    return std::nullopt;
}

namespace {

// Where tile N's position stands in the file: its top on line 2N, its left on line 2N + 1.
QString tileLines(int tile)
{
    return QCoreApplication::translate("TilePositions", "tile %1 (lines %2 and %3)")
        .arg(tile)
        .arg(2 * tile)
        .arg(2 * tile + 1);
}

}  // namespace

std::variant<PlacedTiles, QString> placedTiles(const SavedGame& saved)
{
    PlacedTiles placed{};
    std::array<bool, SquareCount + 1> squareTaken{};
    std::array<std::array<bool, RackSize + 1>, 3> slotTaken{};
    for (int tile = 1; tile <= TileCount; ++tile) {
        const std::optional<PlacedTile> place = placeAt(saved.positions[tile]);
        if (!place)
            return QCoreApplication::translate("TilePositions", "the position of %1 is no place of the game")
                .arg(tileLines(tile));
        const TileLocation& where = place->location;
        if (where.place != Place::InBag) {
            // Bag places are not checked, so several tiles may share one; squares and slots are
            // indexed from 1.
            bool& taken = where.place == Place::OnBoard ? squareTaken[where.square] : slotTaken[where.rack][where.slot];
            if (taken)
                return QCoreApplication::translate("TilePositions", "%1 lies where another tile lies")
                    .arg(tileLines(tile));
            taken = true;
        }
        placed[tile] = *place;
    }
    return placed;
}

void layTiles(GameState& game, const SavedGame& saved, const PlacedTiles& placed)
{
    game.squareTile.fill(NoTile);
    for (auto& rack : game.slotTile) rack.fill(NoTile);
    game.squareMark.fill(MarkNone);
    for (int tile = 1; tile <= TileCount; ++tile) {
        TileState& state = game.tiles[tile];
        state = TileState{};
        state.bagPlace = placed[tile].bagPlace;
        const TileLocation& where = placed[tile].location;
        if (where.place == Place::OnBoard) {
            moveToSquare(game, tile, where.square);
            game.squareMark[where.square] = MarkPlayed;
        }
        if (where.place == Place::OnRack) moveToSlot(game, tile, where.rack, where.slot);
        // Board tiles are always locked; rack tiles are locked only when the saved game is over.
        state.locked = where.place == Place::OnBoard || (saved.gameOver && where.place == Place::OnRack);
    }
    // Tiles 101 and 102 take the saved blanks' letters.
    game.tiles[101].assignedLetter = saved.blank101;
    game.tiles[102].assignedLetter = saved.blank102;
}

}  // namespace vorbix
