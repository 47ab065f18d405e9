/*
 * Solves the end of a game by deepening step by step: solveEndgame runs root at depths 1, 2, 3 and
 * on, and root, valueOf and search recurse in negamax form, each value seen by the side to move.
 * One board copy and both racks, held as counts, change in place, with lay and takeBack around
 * every tried play. Each listing of a rack's plays spends a lookup; when none are left or stop is
 * set, OutOfBound drops the depth in progress.
 */
#include "engine/endgame.h"

#include <algorithm>
#include <limits>
#include <iterator>
#include <numeric>
#include <vector>

#include "engine/board_lines.h"

namespace vorbix::engine {

namespace {

// Six turns in a row without points end the game, each side losing its own letters.
constexpr int ScorelessTurnsToEnd = 6;
// Only the best plays by points are tried, and every play that goes out.
constexpr std::size_t PlaysTriedAtRoot = 30;
constexpr std::size_t PlaysTriedBelowRoot = 10;
// Half the int range, so that negating a bound and adding points to it cannot overflow.
constexpr int Infinite = std::numeric_limits<int>::max() / 2;
// No end lasts longer: fourteen tiles, and passes between.
constexpr int DeepestSearch = 30;

int rackValue(const LeaveCounts& rack)
{
    int value = 0;
    for (int kind = 0; kind < LetterCount; ++kind) value += rack[kind] * LetterValues[kind];
    return value;
}

int tilesIn(const LeaveCounts& rack) { return std::accumulate(rack.begin(), rack.end(), 0); }

// The search ran out of lookups or was stopped: the depth it was in is dropped.
struct OutOfBound {};

class EndgameSearch {
public:
    EndgameSearch(const MoveGenerator& generator, const EndgameQuestion& question, const std::atomic<bool>& stop)
        : generator(generator), board(question.position), lookupsLeft(question.lookups), stop(stop)
    {
        std::copy(question.position.rack.begin(), question.position.rack.end(), racks[0].begin());
        racks[1] = question.otherRack;
        board.rack = {};
    }

    // The best first play at this depth and its spread; a pass only without a play.
    std::pair<std::optional<Play>, int> root(int depth, int scoreless, const std::optional<Play>& tryFirst)
    {
        std::vector<std::optional<Play>> moves;
        // The shallower depth's best first play is tried first, so the window narrows early; its
        // copy in the list is skipped.
        if (tryFirst) moves.push_back(tryFirst);
        for (const Play& play : playsOf(0, PlaysTriedAtRoot))
            if (!tryFirst || !(play == *tryFirst)) moves.emplace_back(play);
        if (moves.empty()) moves.emplace_back(std::nullopt);
        std::optional<Play> best;
        int bestValue = -Infinite;
        for (const std::optional<Play>& move : moves) {
            const int value = valueOf(0, move, depth, bestValue, Infinite, scoreless);
            if (value > bestValue) {
                bestValue = value;
                best = move;
            }
        }
        return {best, bestValue};
    }

    bool wholeEndSeen() const { return !cutByDepth; }
    void startDepth() { cutByDepth = false; }

private:
    std::vector<Play> playsOf(int side, std::size_t most)
    {
        if (--lookupsLeft < 0 || stop.load(std::memory_order_relaxed)) throw OutOfBound{};
        Position position = board;
        std::copy(racks[side].begin(), racks[side].end(), position.rack.begin());
        std::vector<Play> plays = generator.allPlays(position);
        sortPlays(plays);
        if (plays.size() <= most) return plays;
        // Past the first `most` plays, only those laying every tile of the rack are kept: with 25
        // plays, most 10 and three tiles, the ten best plus any of the other fifteen that lay
        // three tiles.
        const int tiles = tilesIn(racks[side]);
        std::vector<Play> tried(plays.begin(), plays.begin() + static_cast<std::ptrdiff_t>(most));
        std::copy_if(plays.begin() + static_cast<std::ptrdiff_t>(most), plays.end(), std::back_inserter(tried),
                     [tiles](const Play& play) { return play.tileCount() == tiles; });
        return tried;
    }

    // The move's worth for `side`, who makes it: its points, then the rest of the game.
    int valueOf(int side, const std::optional<Play>& move, int depth, int alpha, int beta, int scoreless)
    {
        if (!move) {
            // This pass is the sixth scoreless turn: the game ends, so the spread is the other
            // rack's points less this side's.
            if (scoreless + 1 >= ScorelessTurnsToEnd) return rackValue(racks[1 - side]) - rackValue(racks[side]);
            return -search(1 - side, depth - 1, -beta, -alpha, scoreless + 1);
        }
        lay(side, *move);
        int value = move->points;
        // Going out ends the game: the other's letters go onto this side's score and off the
        // other's, so a leftover rack of 7 points adds 14.
        if (tilesIn(racks[side]) == 0)
            value += 2 * rackValue(racks[1 - side]);
        else
            value -= search(1 - side, depth - 1, -beta + value, -alpha + value, 0);
        takeBack(side, *move);
        return value;
    }

    int search(int side, int depth, int alpha, int beta, int scoreless)
    {
        if (depth == 0) {
            cutByDepth = true;
            // Each side's letters, as if neither could lay them any more.
            return rackValue(racks[1 - side]) - rackValue(racks[side]);
        }
        int best = -Infinite;
        std::vector<std::optional<Play>> moves;
        for (const Play& play : playsOf(side, PlaysTriedBelowRoot)) moves.emplace_back(play);
        // Below the root a side may pass though it has plays; the pass comes last, so plays set
        // the bounds first.
        moves.emplace_back(std::nullopt);
        for (const std::optional<Play>& move : moves) {
            best = std::max(best, valueOf(side, move, depth, alpha, beta, scoreless));
            alpha = std::max(alpha, best);
            if (alpha >= beta) break;
        }
        return best;
    }

    // Lays the play's tiles from the side's rack.
    void lay(int side, const Play& play)
    {
        layOnBoard(board, play);
        for (int at = 0; at < play.length; ++at)
            if (play.newTiles & (1u << at)) --racks[side][play.letters[at] >= 'a' ? LeaveBlank : play.letters[at] - 'A'];
    }

    void takeBack(int side, const Play& play)
    {
        for (int at = 0; at < play.length; ++at) {
            if (!(play.newTiles & (1u << at))) continue;
            const int square = play.squareOf(at);
            const char letter = play.letters[at];
            board.letters[square] = 0;
            board.blanks[square] = false;
            ++racks[side][letter >= 'a' ? LeaveBlank : letter - 'A'];
        }
    }

    const MoveGenerator& generator;
    Position board;
    std::array<LeaveCounts, 2> racks{};
    long lookupsLeft;
    const std::atomic<bool>& stop;
    // Set when a line was cut by the depth rather than ended.
    bool cutByDepth = false;
};

}  // namespace

EndgameResult solveEndgame(const MoveGenerator& generator, const EndgameQuestion& question,
                           const std::atomic<bool>& stop)
{
    EndgameSearch search(generator, question, stop);
    EndgameResult result;
    for (int depth = 1; depth <= DeepestSearch; ++depth) {
        search.startDepth();
        try {
            // The result changes only when a depth finishes, and its first play leads the next
            // depth.
            const auto [play, spread] = search.root(depth, question.scorelessTurns, result.play);
            result = {play, spread, depth};
        } catch (const OutOfBound&) {
            // The unfinished depth is dropped; stopped before depth 1 finishes, the result has no
            // play, spread 0 and depth 0.
            break;
        }
        // No line met the depth limit: every line ended, so a deeper search would find the same.
        if (search.wholeEndSeen()) break;
    }
    return result;
}

}  // namespace vorbix::engine
