// The move engine on the positions of engine_positions/: every play and the
// best play, each position timed repeated back to back and in rotation
// through all of them (caches cool); the build of the French graph and the
// memory it adds; the brute-force generator of the tests as a baseline.
//
// The figures are counters: medians over the mid-game positions (the three
// empty boards left out), in microseconds of processor time.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "brute_force.h"
#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"
#include "engine/move_generator.h"
#include "engine/word_graph.h"

using namespace vorbix;
using namespace vorbix::engine;

namespace {

const std::filesystem::path Sources = std::filesystem::path(__FILE__).parent_path().parent_path();
constexpr int EmptyBoards = 3;

struct BenchList {
    WordList list;
    WordGraph graph;
    std::vector<Position> positions;
};

WordList readList(const WordListFile& file)
{
    auto read = readWordList(QString::fromStdString((Sources / "data" / file.fileName).string()), file);
    if (!std::holds_alternative<WordList>(read)) throw std::runtime_error("a word list could not be read");
    return std::move(std::get<WordList>(read));
}

// The mid-game positions of a file of engine_positions/.
std::vector<Position> midGamePositions(const char* name)
{
    std::ifstream in(Sources / "bench" / "engine_positions" / name);
    std::vector<Position> positions;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string board;
        std::string rack;
        fields >> board >> rack;
        const std::optional<Position> position = parsePosition(board, rack);
        if (!position) throw std::runtime_error("a position could not be read");
        positions.push_back(*position);
    }
    positions.erase(positions.begin(), positions.begin() + EmptyBoards);
    return positions;
}

BenchList& benchList(int choice)
{
    static std::array<std::unique_ptr<BenchList>, 2> lists;
    std::unique_ptr<BenchList>& entry = lists[choice == 1 ? 0 : 1];
    if (!entry) {
        WordList list = readList(WordListFiles[static_cast<std::size_t>(choice - 1)]);
        WordGraph graph = WordGraph::fromWordList(list);
        entry = std::make_unique<BenchList>(
            BenchList{std::move(list), std::move(graph), midGamePositions(choice == 1 ? "english.txt" : "french.txt")});
    }
    return *entry;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The processor time of this thread, so that the other work of a shared machine does not count.
double cpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

enum class Order { Repeated, Rotation };
constexpr int Repeats = 20;

// Times one call per position: Repeats back to back, or once per pass through all positions.
template <typename Call>
void timePositions(benchmark::State& state, const std::vector<Position>& positions, Order order, Call call)
{
    std::vector<std::vector<double>> times(positions.size());
    for (auto _ : state) {
        for (std::size_t p = 0; p < positions.size(); ++p) {
            const int calls = order == Order::Repeated ? Repeats : 1;
            const double start = cpuMicroseconds();
            for (int n = 0; n < calls; ++n) call(positions[p]);
            times[p].push_back((cpuMicroseconds() - start) / calls);
        }
    }
    std::vector<double> perPosition;
    for (const std::vector<double>& position : times) perPosition.push_back(median(position));
    state.counters["median_us"] = median(perPosition);
    state.counters["min_us"] = *std::min_element(perPosition.begin(), perPosition.end());
    state.counters["max_us"] = *std::max_element(perPosition.begin(), perPosition.end());
}

void allPlays(benchmark::State& state, int choice, Order order)
{
    BenchList& bench = benchList(choice);
    const MoveGenerator generator(bench.graph);
    std::vector<Play> plays;
    std::vector<double> counts;
    for (const Position& position : bench.positions) {
        generator.allPlays(position, plays);
        counts.push_back(static_cast<double>(plays.size()));
    }
    timePositions(state, bench.positions, order, [&](const Position& position) {
        generator.allPlays(position, plays);
        benchmark::DoNotOptimize(plays.data());
    });
    state.counters["plays_median"] = median(counts);
    state.counters["plays_min"] = *std::min_element(counts.begin(), counts.end());
    state.counters["plays_max"] = *std::max_element(counts.begin(), counts.end());
}

void sortedPlays(benchmark::State& state, int choice)
{
    BenchList& bench = benchList(choice);
    const MoveGenerator generator(bench.graph);
    std::vector<Play> plays;
    timePositions(state, bench.positions, Order::Rotation, [&](const Position& position) {
        generator.allPlays(position, plays);
        sortPlays(plays);
        benchmark::DoNotOptimize(plays.data());
    });
}

void bestPlay(benchmark::State& state, int choice, Order order)
{
    BenchList& bench = benchList(choice);
    const MoveGenerator generator(bench.graph);
    timePositions(state, bench.positions, order,
                  [&](const Position& position) { benchmark::DoNotOptimize(generator.bestPlay(position)); });
}

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// What the DAWG alone would take: the nodes reachable from its root.
std::size_t dawgBytes(const WordGraph& graph)
{
    std::set<WordGraph::Node> seen{graph.dawgRoot()};
    std::vector<WordGraph::Node> waiting{graph.dawgRoot()};
    std::size_t cells = 0;
    while (!waiting.empty()) {
        const WordGraph::Node node = waiting.back();
        waiting.pop_back();
        cells += 2 + static_cast<std::size_t>(std::popcount(graph.children(node)));
        for (LetterSet rest = graph.children(node); rest; rest &= rest - 1)
            if (const WordGraph::Node child = graph.child(node, std::countr_zero(rest)); seen.insert(child).second)
                waiting.push_back(child);
    }
    return cells * sizeof(std::uint32_t);
}

// The memory is read first, before any other graph was built and freed.
void buildFrenchGraph(benchmark::State& state)
{
    const WordList list = readList(WordListFiles[1]);
    const long before = residentKilobytes();
    const WordGraph kept = WordGraph::fromWordList(list);
    const long after = residentKilobytes();
    // What the allocator kept of the build's scratch memory is handed back.
    malloc_trim(0);
    state.counters["rss_added_MB"] = static_cast<double>(residentKilobytes() - before) / 1024;
    state.counters["rss_peak_added_MB"] = static_cast<double>(after - before) / 1024;
    for (auto _ : state) benchmark::DoNotOptimize(WordGraph::fromWordList(list).sizeInBytes());
    state.counters["graph_MB"] = static_cast<double>(kept.sizeInBytes()) / (1024 * 1024);
    state.counters["dawg_MB"] = static_cast<double>(dawgBytes(kept)) / (1024 * 1024);
}

// The brute force on a few French positions, against the engine on the same ones.
void bruteForceFrench(benchmark::State& state)
{
    BenchList& bench = benchList(2);
    std::vector<Position> sample;
    for (std::size_t p = 0; p < bench.positions.size(); p += 5) sample.push_back(bench.positions[p]);
    const MoveGenerator generator(bench.graph);
    std::vector<double> ratios;
    for (auto _ : state) {
        for (const Position& position : sample) {
            double start = cpuMicroseconds();
            benchmark::DoNotOptimize(testing::bruteForcePlays(bench.list, position));
            const double brute = cpuMicroseconds() - start;
            std::vector<Play> plays;
            start = cpuMicroseconds();
            for (int n = 0; n < Repeats; ++n) generator.allPlays(position, plays);
            ratios.push_back(brute / ((cpuMicroseconds() - start) / Repeats));
        }
    }
    state.counters["speedup_median"] = median(ratios);
    state.counters["speedup_min"] = *std::min_element(ratios.begin(), ratios.end());
}

BENCHMARK(buildFrenchGraph)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(allPlays, french_repeated, 2, Order::Repeated)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(allPlays, french_rotation, 2, Order::Rotation)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(bestPlay, french_repeated, 2, Order::Repeated)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(bestPlay, french_rotation, 2, Order::Rotation)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(sortedPlays, french_rotation, 2)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(allPlays, english_repeated, 1, Order::Repeated)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(allPlays, english_rotation, 1, Order::Rotation)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(bestPlay, english_repeated, 1, Order::Repeated)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(bestPlay, english_rotation, 1, Order::Rotation)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(bruteForceFrench)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
