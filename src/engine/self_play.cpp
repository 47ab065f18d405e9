/*
 * Plays whole games between two choosers for self-play. Table holds the board, both racks by kind
 * and the bag, and draws tiles at random. playSelfGame alternates players: it gives the mover the
 * board, its own rack and the other rack, times the choice, then lays a play, returns traded tiles
 * or passes. It records the turn, refills the rack and checks both ways a game ends. The three
 * choosers wrap the move generator at rising strength.
 */
#include "engine/self_play.h"

#include <algorithm>
#include <ctime>
#include <numeric>

#include "engine/board_lines.h"
#include "model/tiles.h"

namespace vorbix::engine {

namespace {

// After six turns in a row without points, each side loses its rack value.
constexpr int ScorelessTurnsToEnd = 6;
// No game lasts this long: a guard against a fault, not a rule.
constexpr int LongestGame = 400;

// Thread processor time, so waiting on other threads does not count as thinking.
double processorMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

int kindValue(int kind) { return kind == LeaveBlank ? 0 : LetterValues[kind]; }

int rackValue(const LeaveCounts& rack)
{
    int value = 0;
    for (int kind = 0; kind < LeaveKinds; ++kind) value += rack[kind] * kindValue(kind);
    return value;
}

int tilesIn(const LeaveCounts& rack) { return std::accumulate(rack.begin(), rack.end(), 0); }

struct Table {
    Position board;
    std::array<LeaveCounts, 2> racks{};
    std::vector<std::uint8_t> bag;
    std::mt19937& random;

    explicit Table(std::mt19937& random) : random(random)
    {
        for (int kind = 0; kind < LeaveKinds; ++kind)
            for (int i = 0; i < LetterRows[kind].count; ++i) bag.push_back(static_cast<std::uint8_t>(kind));
    }

    void refill(int player)
    {
        LeaveCounts& rack = racks[player];
        while (tilesIn(rack) < RackCapacity && !bag.empty()) {
            // Draws a uniform index and moves the last tile into its place, so the bag's order
            // changes and a draw is constant time.
            const std::size_t at = random() % bag.size();
            ++rack[bag[at]];
            bag[at] = bag.back();
            bag.pop_back();
        }
    }

    SelfPlayState stateOf(int player) const
    {
        // The mover's counts are copied kind by kind into the position's rack; the other rack goes
        // in whole.
        SelfPlayState state{board, racks[1 - player], static_cast<int>(bag.size())};
        std::copy(racks[player].begin(), racks[player].end(), state.position.rack.begin());
        return state;
    }

    void lay(const Play& play) { layOnBoard(board, play); }

    // The traded tiles go back to the bag before the refill, as in the game.
    void trade(int player, const LeaveCounts& kept)
    {
        LeaveCounts& rack = racks[player];
        for (int kind = 0; kind < LeaveKinds; ++kind)
            for (int i = kept[kind]; i < rack[kind]; ++i) bag.push_back(static_cast<std::uint8_t>(kind));
        rack = kept;
    }
};

}  // namespace

SelfPlayChooser expertChooser(const MoveGenerator& generator)
{
    return [&generator](const SelfPlayState& state) {
        ValuedChoice choice;
        choice.play = generator.bestPlay(state.position);
        if (choice.play) {
            choice.value = choice.play->points;
        } else if (state.bag >= TradeLeastBag) {
            choice.trade = true;
        }
        return choice;
    };
}

SelfPlayChooser leaveChooser(const MoveGenerator& generator, const LeaveModel& model)
{
    return [&generator, &model](const SelfPlayState& state) {
        return chooseByValue(generator.allPlays(state.position), state.position, state.bag,
                             state.bag >= TradeLeastBag, model);
    };
}

SelfPlayChooser championChooser(const MoveGenerator& generator, const LeaveModel& model, long endgameLookups)
{
    return [&generator, &model, endgameLookups](const SelfPlayState& state) {
        // A stop flag that is never set, so nothing outside cuts the choice short.
        static const std::atomic<bool> never{false};
        return championChoice(generator,
                              {state.position, state.otherRack, state.bag, state.bag >= TradeLeastBag,
                               state.scorelessTurns},
                              model, endgameLookups, never);
    };
}

SelfPlayGame playSelfGame(const std::array<SelfPlayChooser, 2>& players, int first, std::mt19937& random)
{
    Table table(random);
    table.refill(first);
    table.refill(1 - first);
    SelfPlayGame game;
    int scoreless = 0;
    int player = first;
    for (int turn = 0; turn < LongestGame; ++turn, player = 1 - player) {
        const double start = processorMicroseconds();
        SelfPlayState state = table.stateOf(player);
        state.scorelessTurns = scoreless;
        const ValuedChoice choice = players[player](state);
        SelfPlayTurn record{player, choice.play.has_value(), choice.trade, 0, {}, 0,
                            processorMicroseconds() - start};
        LeaveCounts& rack = table.racks[player];
        if (choice.play) {
            record.points = choice.play->points;
            // The leave is taken from the rack before the play is laid, because laying changes the
            // board the leave is read against.
            record.leave = leaveOf(table.stateOf(player).position, *choice.play);
            table.lay(*choice.play);
            rack = record.leave;
        } else if (choice.trade) {
            record.leave = choice.kept;
            table.trade(player, choice.kept);
        } else {
            record.leave = rack;
        }
        // The bag size is recorded before the refill below.
        record.bag = static_cast<int>(table.bag.size());
        game.scores[player] += record.points;
        game.turns.push_back(record);
        table.refill(player);
        scoreless = record.points == 0 ? scoreless + 1 : 0;
        // An empty rack after the refill means the bag ran dry: the player wins the other rack's
        // value and the other side loses it, e.g. +7 and −7.
        if (tilesIn(rack) == 0) {
            const int left = rackValue(table.racks[1 - player]);
            game.scores[player] += left;
            game.scores[1 - player] -= left;
            game.ended = true;
            return game;
        }
        if (scoreless >= ScorelessTurnsToEnd) {
            for (int side = 0; side < 2; ++side) game.scores[side] -= rackValue(table.racks[side]);
            game.ended = true;
            return game;
        }
    }
    // Reached only after LongestGame turns, with ended still false.
    return game;
}

}  // namespace vorbix::engine
