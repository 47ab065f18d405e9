// The computer's thinking time per turn on the French list: the games of the
// core test (fifty of each pairing of levels, played through the core), then
// for each of their turns the engine's work as the turn does it (Expert: the
// best play; Club and Beginner: every play, and the level's choice;
// Champion: every play valued, and the trades),
// timed once, in the order of the games. The display pauses are not counted.
//
// The figures are counters in microseconds of processor time, and the
// pairings' averages and wins on this list.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "computer_match.h"
#include "engine/leave_choice.h"
#include "engine/move_generator.h"
#include "game/turns/computer_player.h"
#include "game/words/leave_values.h"
#include "game/words/word_graphs.h"
#include "game/words/word_list_loading.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

double cpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// What the computer's turn asks of the engine; Champion's search of the end,
// which needs the other rack, is left to champion_bench.
void think(const engine::MoveGenerator& generator, const MatchTurn& turn, const LeaveModel* leaves)
{
    if (turn.level == ComputerLevel::Expert) {
        benchmark::DoNotOptimize(generator.bestPlay(turn.position));
        return;
    }
    if (turn.level == ComputerLevel::Champion && leaves) {
        benchmark::DoNotOptimize(engine::chooseByValue(generator.allPlays(turn.position), turn.position, turn.bag,
                                                       turn.bag >= engine::TradeLeastBag, *leaves));
        return;
    }
    benchmark::DoNotOptimize(choosePlay(generator.allPlays(turn.position), turn.level, 0.5));
}

void frenchThinkingTime(benchmark::State& state)
{
    ListedProgram listed(2);
    MatchPlatform& platform = listed.platform;
    Program& program = listed.program;
    program.waitForWordGraph = true;
    const auto graph = wordGraph(program);
    const engine::MoveGenerator generator(*graph);

    std::vector<MatchTurn> turns;
    for (const Pairing& pairing : Pairings) {
        const PairingTally tally = playPairing(program, platform, pairing, [&turns](const MatchGame& game) {
            turns.insert(turns.end(), game.turns.begin(), game.turns.end());
        });
        const std::string name = pairing.name;
        state.counters[name + "_stronger_average"] = tally.strongerAverage;
        state.counters[name + "_weaker_average"] = tally.weakerAverage;
        state.counters[name + "_stronger_wins"] = tally.strongerWins;
        state.counters[name + "_weaker_wins"] = tally.weakerWins;
        state.counters[name + "_unended"] = tally.unended;
    }

    std::vector<double> times;
    for (auto _ : state) {
        for (const MatchTurn& turn : turns) {
            const double start = cpuMicroseconds();
            think(generator, turn, leaveValues(program));
            times.push_back(cpuMicroseconds() - start);
        }
    }
    state.counters["turns"] = static_cast<double>(turns.size());
    state.counters["median_us"] = median(times);
    state.counters["max_us"] = *std::max_element(times.begin(), times.end());
}

}  // namespace

BENCHMARK(frenchThinkingTime)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
