/*
 * Keeps a game's tiles in two indexes that must agree: each tile's location in tiles, and the tile
 * held by each square (squareTile) and each rack slot (slotTile). The move functions change them
 * together, each first clearing the tile's old square or slot through leavePlace and then setting
 * both sides. Queries read either side: bagCount and rackText scan tile locations, while
 * firstFreeSlot and rackCount scan slots. A tile's visibility and which rack belongs to the player
 * to move follow the mode and the computer levels.
 */
#include "model/game_state.h"

#include "model/average.h"

namespace vorbix {

GameState newGameState(GameMode mode, const QString& name1, const QString& name2, int currentPlayer)
{
    GameState game;
    game.mode = mode;
    game.player1 = {name1, 0, formatAverage(0), 0};
    // Only Training leaves player 2 without a name; Classic and Duplicate keep name2.
    game.player2 = {hasSecondPlayer(mode) ? name2 : QString(), 0, formatAverage(0), 0};
    // Only Classic keeps the chosen starting player; the other modes start with player 1.
    game.currentPlayer = mode == GameMode::Classic ? currentPlayer : 1;
    game.gameAverage = formatAverage(0);
    return game;
}

int tileOnSquare(const GameState& game, int square) { return game.squareTile[square]; }

int tileInSlot(const GameState& game, int rack, int slot) { return game.slotTile[rack][slot]; }

int firstFreeSlot(const GameState& game, int rack)
{
    // Slots are scanned left to right from 1; NoSlot (0) means the rack is full.
    for (int slot = 1; slot <= RackSize; ++slot)
        if (game.slotTile[rack][slot] == NoTile) return slot;
    return NoSlot;
}

int rackCount(const GameState& game, int rack)
{
    int count = 0;
    for (int slot = 1; slot <= RackSize; ++slot)
        if (game.slotTile[rack][slot] != NoTile) ++count;
    return count;
}

int rackOfCurrentPlayer(const GameState& game)
{
    // Only Classic gives player 2 a rack of their own; Training and Duplicate both use rack 1.
    return game.mode == GameMode::Classic && game.currentPlayer == 2 ? 2 : 1;
}

bool inBag(const GameState& game, int tile) { return game.tiles[tile].location.place == Place::InBag; }

int bagCount(const GameState& game)
{
    int count = 0;
    for (int tile = 1; tile <= TileCount; ++tile)
        if (inBag(game, tile)) ++count;
    return count;
}

int squareValue(const GameState& game, int square)
{
    const int tile = tileOnSquare(game, square);
    return tile == NoTile ? 0 : TileTable[tile].value;
}

char letterOf(const GameState& game, int tile)
{
    return isBlank(tile) ? game.tiles[tile].assignedLetter : TileTable[tile].letter;
}

QString lettersOf(const GameState& game, const std::vector<int>& tiles)
{
    QString letters;
    for (int tile : tiles) letters += QChar::fromLatin1(letterOf(game, tile));
    return letters;
}

QString rackText(const GameState& game, int rack)
{
    std::vector<int> onRack;
    for (int tile = 1; tile <= TileCount; ++tile) {
        const TileLocation& where = game.tiles[tile].location;
        if (where.place == Place::OnRack && where.rack == rack) onRack.push_back(tile);
    }
    return lettersOf(game, onRack);
}

QString slotOrderLetters(const GameState& game, int rack)
{
    QString letters;
    for (int slot = 1; slot <= RackSize; ++slot)
        if (const int tile = tileInSlot(game, rack, slot); tile != NoTile)
            letters += QChar::fromLatin1(letterOf(game, tile));
    return letters;
}

namespace {

void leavePlace(GameState& game, int tile)
{
    // Clearing the old square or slot before the location is overwritten keeps squareTile and
    // slotTile from still pointing at a tile that has moved.
    const TileLocation& where = game.tiles[tile].location;
    if (where.place == Place::OnBoard) game.squareTile[where.square] = NoTile;
    if (where.place == Place::OnRack) game.slotTile[where.rack][where.slot] = NoTile;
}

}  // namespace

void moveToSquare(GameState& game, int tile, int square)
{
    leavePlace(game, tile);
    game.tiles[tile].location = {Place::OnBoard, 0, 0, square};
    game.tiles[tile].visible = true;
    game.squareTile[square] = tile;
}

void moveToSlot(GameState& game, int tile, int rack, int slot)
{
    leavePlace(game, tile);
    game.tiles[tile].location = {Place::OnRack, rack, slot, 0};
    // The face shows only on the current player's rack: in Classic with player 2 to move, a tile
    // placed on rack 1 is hidden.
    game.tiles[tile].visible = rack == rackOfCurrentPlayer(game);
    game.slotTile[rack][slot] = tile;
}

void arrangeRack(GameState& game, int rack, const std::array<int, RackSize + 1>& order)
{
    // Every slot from 1 to 7 is overwritten, so order must hold each tile of the rack once;
    // visibility is left as it was.
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = order[slot];
        game.slotTile[rack][slot] = tile;
        if (tile != NoTile) game.tiles[tile].location = {Place::OnRack, rack, slot, 0};
    }
}

void returnToBag(GameState& game, int tile, BagPlace place)
{
    leavePlace(game, tile);
    // The default location is InBag with no rack, slot or square.
    game.tiles[tile].location = {};
    game.tiles[tile].bagPlace = place;
    game.tiles[tile].visible = false;
}

Player& playerOf(GameState& game, int number) { return number == 2 ? game.player2 : game.player1; }

const Player& playerOf(const GameState& game, int number) { return number == 2 ? game.player2 : game.player1; }

bool gameEnded(const GameState& game) { return game.gameOver || game.endReason != 0; }

bool againstComputer(const GameState& game) { return game.computer[1] || game.computer[2]; }

bool computerToMove(const GameState& game)
{
    const int player = game.currentPlayer;
    // The player number is checked before it indexes computer, whose index 0 is unused.
    return game.mode == GameMode::Classic && (player == 1 || player == 2) && game.computer[player].has_value();
}

// In Classic, rack 1 is player 1's and rack 2 player 2's. The rack shows as
// soon as the ending is known, so that the result's boxes stand over it.
bool rackHidden(const GameState& game, int rack)
{
    return game.mode == GameMode::Classic && (rack == 1 || rack == 2) && game.computer[rack].has_value() &&
           !gameEnded(game);
}

}  // namespace vorbix
