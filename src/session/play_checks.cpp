/*
 * Checks a play whose tiles already sit on the board. The first-word test looks for locked tiles,
 * while scoreLaidTiles marks the unlocked tiles MarkNew, checks the centre and the line, then has
 * the words counted. The marks in squareMark are shared with the word count, and undoCountMarks
 * returns them to their resting state.
 */
#include "session/play_checks.h"

#include <algorithm>
#include <vector>

#include "model/game_state.h"

namespace vorbix {

namespace {

bool lockedTileOnBoard(const GameState& game)
{
    for (int square = 1; square <= SquareCount; ++square)
        if (const int tile = tileOnSquare(game, square); tile != NoTile && game.tiles[tile].locked) return true;
    return false;
}

// The squares of the tiles laid this turn, in increasing tile order, marked MarkNew.
std::vector<int> markNewTiles(GameState& game)
{
    // Unlocked tiles on the board are this turn's; their squares come out in tile order, which the
    // line check does not depend on.
    std::vector<int> squares;
    for (int tile = 1; tile <= TileCount; ++tile) {
        const TileState& state = game.tiles[tile];
        if (state.location.place != Place::OnBoard || state.locked) continue;
        squares.push_back(state.location.square);
        game.squareMark[state.location.square] = MarkNew;
    }
    return squares;
}

// One row or one column, with a tile on every square from the first new tile to the last.
bool inOneLineWithoutGap(const GameState& game, const std::vector<int>& squares)
{
    if (squares.empty()) return true;
    const auto sameAs = [&](auto coordinate) {
        return std::all_of(squares.begin(), squares.end(),
                           [&](int s) { return coordinate(s) == coordinate(squares.front()); });
    };
    // A single tile counts as one row, so it passes with nothing to step over.
    const bool oneRow = sameAs(rowOf);
    if (!oneRow && !sameAs(columnOf)) return false;
    const auto [first, last] = std::minmax_element(squares.begin(), squares.end());
    // Squares run row by row, so a column steps by BoardSize, and any tile, committed or new,
    // fills the span: with 15 squares a row, new tiles on 20 and 50 need a tile on 35 as well.
    for (int square = *first; square <= *last; square += oneRow ? 1 : BoardSize)
        if (tileOnSquare(game, square) == NoTile) return false;
    return true;
}

}  // namespace

bool isFirstWord(const GameState& game) { return !lockedTileOnBoard(game); }

std::variant<TurnRefusal, WordScore> scoreLaidTiles(GameState& game, bool firstWord)
{
    if (firstWord && tileOnSquare(game, CentreSquare) == NoTile) return TurnRefusal::NotOnCentre;
    if (!inOneLineWithoutGap(game, markNewTiles(game))) return TurnRefusal::NotAligned;
    WordScore score = findAndScoreWords(game);
    if (score.points() == 0) return TurnRefusal::NoWord;
    return score;
}

bool joinsCommittedTile(const GameState& game)
{
    return std::any_of(game.squareMark.begin(), game.squareMark.end(),
                       [](int mark) { return mark == MarkInWord || mark == MarkRowScored; });
}

void undoCountMarks(GameState& game)
{
    for (int square = 1; square <= SquareCount; ++square) {
        const int tile = tileOnSquare(game, square);
        // Locked tiles get MarkPlayed and every other square MarkNone, including squares under
        // unlocked tiles.
        game.squareMark[square] = tile != NoTile && game.tiles[tile].locked ? MarkPlayed : MarkNone;
    }
}

}  // namespace vorbix
