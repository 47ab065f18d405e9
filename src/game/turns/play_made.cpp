/*
 * Turns the tiles laid on a position into an engine play and checks its words against the word
 * graph. playMade sorts the laid tiles by square and refuses taken squares, repeated squares or
 * unknown letters. It then lays them over a copy of the board's letters, picks the direction and
 * walks the run from its start to build the play, noting which letters are new.
 * graphHoldsEveryWord lays the play on a copy of the position and looks up the main word and the
 * crossing run through each placement.
 */
#include "game/turns/play_made.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/word_graph.h"

namespace vorbix {

namespace {

using engine::Direction;

// Squares run from 1, so 0 can end every walk along a line.
constexpr int NoSquare = 0;

// The square after this one along the direction; none past the board's edge.
int nextSquare(int square, Direction direction)
{
    // Across adds one square until the last column; down adds a whole row of BoardSize squares
    // until the last row.
    if (direction == Direction::Across) return columnOf(square) + 1 < BoardSize ? square + 1 : NoSquare;
    return rowOf(square) + 1 < BoardSize ? square + BoardSize : NoSquare;
}

int previousSquare(int square, Direction direction)
{
    if (direction == Direction::Across) return columnOf(square) > 0 ? square - 1 : NoSquare;
    return rowOf(square) > 0 ? square - BoardSize : NoSquare;
}

// The letters of the board as a play's word shows them: a blank's in lower case, 0 for an empty square.
using ShownLetters = std::array<char, SquareCount + 1>;

ShownLetters shownLetters(const engine::Position& position)
{
    ShownLetters shown{};
    for (int square = 1; square <= SquareCount; ++square) {
        const char letter = position.letters[square];
        // The letter is tested first, so an empty square stays 0 even when it is marked as a
        // blank.
        shown[square] = letter && position.blanks[square] ? static_cast<char>(std::tolower(letter)) : letter;
    }
    return shown;
}

// The first square of the run of letters through the square along the direction.
int runStart(const ShownLetters& shown, int square, Direction direction)
{
    // Steps back while the square before holds a letter and returns the last lettered square
    // reached.
    for (int before = previousSquare(square, direction); before != NoSquare && shown[before];
         before = previousSquare(before, direction))
        square = before;
    return square;
}

// The run of letters through the square along the direction, as capitals.
std::string runThrough(const ShownLetters& shown, int square, Direction direction)
{
    std::string word;
    // Letters are made capitals so that a blank's lower-case letter is looked up like any other.
    for (int at = runStart(shown, square, direction); at != NoSquare && shown[at]; at = nextSquare(at, direction))
        word += static_cast<char>(std::toupper(shown[at]));
    return word;
}

bool sameLine(const std::vector<engine::Placement>& laid, Direction direction)
{
    const auto lineOf = [direction](const engine::Placement& placement) {
        return direction == Direction::Across ? rowOf(placement.square) : columnOf(placement.square);
    };
    return std::all_of(laid.begin(), laid.end(),
                       [&](const engine::Placement& placement) { return lineOf(placement) == lineOf(laid.front()); });
}

bool onEmptySquares(const engine::Position& before, const std::vector<engine::Placement>& laid)
{
    for (std::size_t at = 0; at < laid.size(); ++at) {
        const engine::Placement& placement = laid[at];
        // A negative letterCode means the engine has no code for the letter.
        if (!isSquare(placement.square) || before.letters[placement.square] || engine::letterCode(placement.letter) < 0)
            return false;
        // The sort puts equal squares next to each other, so comparing neighbours is enough to
        // find a repeated square.
        if (at > 0 && laid[at - 1].square == placement.square) return false;
    }
    return true;
}

std::optional<Direction> directionOf(const ShownLetters& shown, const std::vector<engine::Placement>& laid)
{
    // A single tile is across when it has a letter beside it across, else down, even when it
    // touches nothing down either.
    if (laid.size() == 1) {
        const int square = laid.front().square;
        return runThrough(shown, square, Direction::Across).size() > 1 ? Direction::Across : Direction::Down;
    }
    // Across is tried first; two distinct squares cannot share both a row and a column, so the
    // order only matters for single tiles, handled above.
    if (sameLine(laid, Direction::Across)) return Direction::Across;
    if (sameLine(laid, Direction::Down)) return Direction::Down;
    return std::nullopt;
}

// Each letter must be a child of the current node, and the last one must also end a word there.
bool graphHolds(const engine::WordGraph& graph, const std::string& word)
{
    engine::WordGraph::Node node = graph.dawgRoot();
    for (std::size_t at = 0; at < word.size(); ++at) {
        const int letter = engine::letterCode(word[at]);
        if (letter < 0 || !(graph.children(node) & engine::bitOf(letter))) return false;
        if (at + 1 == word.size()) return graph.ends(node) & engine::bitOf(letter);
        node = graph.child(node, letter);
    }
    // Reached only for an empty word; the callers never pass words shorter than two letters.
    return false;
}

}  // namespace

std::optional<engine::Play> playMade(const engine::Position& before, std::vector<engine::Placement> laid)
{
    // The sort comes first because the duplicate check needs equal squares side by side and the
    // run start is found from the lowest square.
    std::sort(laid.begin(), laid.end(), [](const auto& a, const auto& b) { return a.square < b.square; });
    if (laid.empty() || !onEmptySquares(before, laid)) return std::nullopt;
    ShownLetters shown = shownLetters(before);
    for (const engine::Placement& placement : laid)
        shown[placement.square] =
            placement.blank ? static_cast<char>(std::tolower(placement.letter)) : placement.letter;
    const std::optional<Direction> direction = directionOf(shown, laid);
    if (!direction) return std::nullopt;
    engine::Play play;
    play.direction = *direction;
    play.start = static_cast<std::uint8_t>(runStart(shown, laid.front().square, *direction));
    for (int at = play.start; at != NoSquare && shown[at]; at = nextSquare(at, *direction)) {
        // Bit i is set when the word's i-th letter is new: a word with the board letter in second
        // place gets bits 0 and 2.
        if (!before.letters[at]) play.newTiles |= static_cast<std::uint16_t>(1u << play.length);
        play.letters[play.length++] = shown[at];
    }
    // Tiles separated by an empty square end the walk at the gap, so the play holds fewer tiles
    // than were laid and is refused.
    if (play.tileCount() != static_cast<int>(laid.size())) return std::nullopt;
    return play;
}

bool graphHoldsEveryWord(const engine::WordGraph& graph, const engine::Position& before, const engine::Play& play)
{
    engine::Position after = before;
    // The copy keeps the caller's position unchanged.
    engine::layOnBoard(after, play);
    const ShownLetters shown = shownLetters(after);
    const Direction crossing = play.direction == Direction::Across ? Direction::Down : Direction::Across;
    std::vector<std::string> words{runThrough(shown, play.start, play.direction)};
    for (const engine::Placement& placement : engine::placementsOf(play))
        words.push_back(runThrough(shown, placement.square, crossing));
    // Single-letter runs, such as a laid tile with no neighbour across its line, always pass.
    return std::all_of(words.begin(), words.end(),
                       [&](const std::string& word) { return word.size() < 2 || graphHolds(graph, word); });
}

}  // namespace vorbix
