/*
 * Rebuilds a local Classic game from the host's table so the main window can show it, and turns
 * the tiles laid this turn back into a play to send. mirrorOfTable draws every tile it needs from
 * a fresh bag, first for the board and then for the seat's own rack. Board tiles are locked, so
 * laidTilesAction later picks out only the tiles the player has put down since.
 */
#include "game/network/table_mirror.h"

namespace vorbix {

namespace {

// The first tile in the bag that shows the letter; a blank when `blank`.
int bagTileFor(const GameState& game, char letter, bool blank)
{
    // Tiles are scanned in number order and each taken tile leaves the bag, so two laid E's take
    // the first E and then the next one. A blank matches whatever letter it was assigned.
    for (int tile = 1; tile <= TileCount; ++tile)
        if (inBag(game, tile) && (blank ? isBlank(tile) : !isBlank(tile) && TileTable[tile].letter == letter))
            return tile;
    return NoTile;
}

void layBoard(GameState& game, const std::vector<LaidTile>& board)
{
    for (const LaidTile& laid : board) {
        const int tile = bagTileFor(game, laid.letter, laid.blank);
        // When the bag holds no tile for the letter, that entry is skipped and the square stays
        // empty.
        if (tile == NoTile) continue;
        moveToSquare(game, tile, laid.square);
        TileState& state = game.tiles[tile];
        // Locking marks the tile as played in an earlier turn, which is what laidTilesAction
        // relies on to leave it out.
        state.locked = true;
        state.visible = true;
        if (laid.blank) state.assignedLetter = laid.letter;
        game.squareMark[laid.square] = MarkPlayed;
    }
}

void fillOwnRack(GameState& game, int seat, const QString& letters)
{
    for (const QChar letter : letters) {
        const bool blank = letter == QLatin1Char(BlankLetter);
        const int tile = bagTileFor(game, static_cast<char>(letter.unicode()), blank);
        if (tile == NoTile) continue;
        // Each letter takes the rack's first free slot, so the rack fills left to right in the
        // order the host gave.
        moveToSlot(game, tile, seat, firstFreeSlot(game, seat));
        game.tiles[tile].visible = true;
    }
}

}  // namespace

GameState mirrorOfTable(const Table& table, int seat)
{
    GameState game = newGameState(GameMode::Classic, table.names[0], table.names[1], table.toMove);
    game.leaderName = table.names[0];
    layBoard(game, table.board);
    fillOwnRack(game, seat, table.rack);
    game.player1.score = table.scores[0];
    game.player2.score = table.scores[1];
    game.gameTotal = table.scores[0] + table.scores[1];
    game.turnNumber = static_cast<std::int16_t>(table.turn);
    game.history = table.history;
    game.historyCount = static_cast<std::int16_t>(table.history.size());
    // Any tile on the board means the first turn is over.
    game.firstTurnDone = !table.board.empty();
    game.gameOver = table.over;
    game.endReason = table.endReason;
    return game;
}

PlayAction laidTilesAction(const GameState& game)
{
    PlayAction action;
    // Squares are read in number order; locked tiles came from the host's table, so only tiles put
    // down since then remain.
    for (int square = 1; square <= SquareCount; ++square) {
        const int tile = tileOnSquare(game, square);
        if (tile == NoTile || game.tiles[tile].locked) continue;
        action.tiles.push_back({square, letterOf(game, tile), isBlank(tile)});
    }
    return action;
}

}  // namespace vorbix
