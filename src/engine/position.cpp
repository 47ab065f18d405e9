/*
 * Builds the engine's Position from a live game or from text, and answers whether the board is
 * empty and how many tiles the rack holds. Both builders start from an empty Position and fill
 * squares by number, then add rack tiles to per-letter counts with blanks at BlankIndex.
 */
#include "engine/position.h"

#include <algorithm>
#include <numeric>

#include "engine/word_graph.h"
#include "model/game_state.h"

namespace vorbix::engine {

bool Position::boardEmpty() const
{
    return std::all_of(letters.begin(), letters.end(), [](char letter) { return letter == 0; });
}

int Position::rackSize() const { return std::accumulate(rack.begin(), rack.end(), 0); }

Position positionOf(const GameState& game, int rack)
{
    Position position;
    for (int square = 1; square <= SquareCount; ++square) {
        const int tile = tileOnSquare(game, square);
        // Tiles laid this turn are not yet locked and are skipped, so only committed tiles reach
        // the engine.
        if (tile == NoTile || !game.tiles[tile].locked) continue;
        position.letters[square] = letterOf(game, tile);
        position.blanks[square] = isBlank(tile);
    }
    for (int slot = 1; slot <= RackSize; ++slot)
        if (const int tile = tileInSlot(game, rack, slot); tile != NoTile)
            ++position.rack[isBlank(tile) ? BlankIndex : letterCode(TileTable[tile].letter)];
    return position;
}

std::optional<Position> parsePosition(std::string_view board, std::string_view rack)
{
    constexpr std::size_t RowWidth = BoardSize + 1;
    // Fifteen rows of fifteen plus fourteen separators make 16 × 15 − 1 = 239 characters; a rack
    // over seven tiles is refused.
    if (board.size() != RowWidth * BoardSize - 1 || rack.size() > RackCapacity) return std::nullopt;
    Position position;
    for (int row = 0; row < BoardSize; ++row) {
        const std::size_t at = static_cast<std::size_t>(row) * RowWidth;
        // Each row after the first must follow a "/" in the character just before it.
        if (row > 0 && board[at - 1] != '/') return std::nullopt;
        for (int column = 0; column < BoardSize; ++column) {
            const char c = board[at + static_cast<std::size_t>(column)];
            if (c == '.') continue;
            const bool blank = c >= 'a' && c <= 'z';
            const char letter = blank ? static_cast<char>(c - 'a' + 'A') : c;
            // Any character that is not a letter after the case change has a code below zero and
            // rejects the whole board.
            if (letterCode(letter) < 0) return std::nullopt;
            position.letters[squareAt(row, column)] = letter;
            position.blanks[squareAt(row, column)] = blank;
        }
    }
    for (const char c : rack) {
        // "?" counts as a blank; any other character must be a capital letter.
        const int code = c == '?' ? BlankIndex : letterCode(c);
        if (code < 0) return std::nullopt;
        ++position.rack[code];
    }
    return position;
}

}  // namespace vorbix::engine
