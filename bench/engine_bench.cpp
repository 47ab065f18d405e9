// The move engine on the positions of engine_positions/: every play and the
// best play (and in the table Champion's choice), each position timed repeated back to back and in rotation
// through all of them (caches cool); the build of the French graph and the
// memory it adds; the brute-force generator of the tests as a baseline.
//
// The figures are counters: medians over the mid-game positions (the three
// empty boards left out), in microseconds of processor time.
//
// `engine_bench --table` prints instead the medians over the same positions
// of the wall time and of the instructions per call (counted by callgrind,
// which the load of the machine does not move) as a table.

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "brute_force.h"
#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"
#include "engine/leave_choice.h"
#include "engine/move_generator.h"
#include "engine/word_graph.h"
#include "storage/leave_file.h"

using namespace vorbix;
using namespace vorbix::engine;

namespace {

const std::filesystem::path Sources = std::filesystem::path(__FILE__).parent_path().parent_path();
constexpr int EmptyBoards = 3;

struct BenchList {
    WordList list;
    WordGraph graph;
    std::vector<Position> positions;
    // The delivered leave values of the list, that Champion weighs its plays with.
    LeaveModel leaves;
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
        auto leaves = readLeaveFile(QString::fromStdString((Sources / "data").string()) + QLatin1Char('/') +
                                        leaveFileName(choice),
                                    choice);
        if (!std::holds_alternative<LeaveModel>(leaves)) throw std::runtime_error("a leave file could not be read");
        entry = std::make_unique<BenchList>(BenchList{std::move(list), std::move(graph),
                                                      midGamePositions(choice == 1 ? "english.txt" : "french.txt"),
                                                      std::get<LeaveModel>(leaves)});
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
    // The build hands its scratch memory back to the system itself.
    state.counters["rss_added_MB"] = static_cast<double>(residentKilobytes() - before) / 1024;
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

// The calls the table measures, on one position with the list's leave values.
using EngineCall = std::function<void(const MoveGenerator&, const Position&, const LeaveModel&)>;
struct TableRow {
    const char* name;
    EngineCall call;
};

const std::array<TableRow, 3> TableRows{
    TableRow{"every play",
             [](const MoveGenerator& generator, const Position& position, const LeaveModel&) {
                 std::vector<Play> plays;
                 generator.allPlays(position, plays);
                 benchmark::DoNotOptimize(plays.data());
             }},
    TableRow{"the best play",
             [](const MoveGenerator& generator, const Position& position, const LeaveModel&) {
                 benchmark::DoNotOptimize(generator.bestPlay(position));
             }},
    // As Champion chooses with a full bag: every play valued, then the trades.
    TableRow{"Champion's choice",
             [](const MoveGenerator& generator, const Position& position, const LeaveModel& leaves) {
                 benchmark::DoNotOptimize(
                     chooseByValue(generator.allPlays(position), position, FullLeaveBag, true, leaves).value);
             }},
};
constexpr std::array<int, 2> TableLists{1, 2};
constexpr std::array<const char*, 2> TableListNames{"English", "French"};

// The median over the positions of each position's median wall time per
// call, in microseconds. Each pass calls once per position, so that no call
// finds the board of the call before it.
double wallMicroseconds(const TableRow& row, BenchList& bench)
{
    constexpr int Passes = 200;
    const MoveGenerator generator(bench.graph);
    std::vector<std::vector<double>> times(bench.positions.size());
    for (int pass = 0; pass < Passes; ++pass)
        for (std::size_t p = 0; p < bench.positions.size(); ++p) {
            const auto start = std::chrono::steady_clock::now();
            row.call(generator, bench.positions[p], bench.leaves);
            const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
            times[p].push_back(spent.count());
        }
    std::vector<double> perPosition;
    for (const std::vector<double>& position : times) perPosition.push_back(median(position));
    return median(perPosition);
}

// Under callgrind: one dump of the counts per row, list and position, named after them.
int countInstructions()
{
    for (std::size_t l = 0; l < TableLists.size(); ++l) {
        BenchList& bench = benchList(TableLists[l]);
        const MoveGenerator generator(bench.graph);
        const std::size_t count = bench.positions.size();
        for (std::size_t r = 0; r < TableRows.size(); ++r)
            for (std::size_t p = 0; p < count; ++p) {
                // Once before counting, so that no first-call cost is counted,
                // then on another board, so that this board is prepared again.
                TableRows[r].call(generator, bench.positions[p], bench.leaves);
                TableRows[r].call(generator, bench.positions[(p + 1) % count], bench.leaves);
                CALLGRIND_ZERO_STATS;
                CALLGRIND_START_INSTRUMENTATION;
                TableRows[r].call(generator, bench.positions[p], bench.leaves);
                CALLGRIND_STOP_INSTRUMENTATION;
                const std::string label = "row " + std::to_string(r) + " list " + std::to_string(l);
                CALLGRIND_DUMP_STATS_AT(label.c_str());
            }
    }
    return 0;
}

// Runs this program under callgrind and reads back the count of each call, by row and list.
std::map<std::pair<std::size_t, std::size_t>, std::vector<double>> instructionCounts()
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("engine_bench." + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string command = "valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file='" +
                                (folder / "counts").string() + "' '" + self + "' --count-instructions >/dev/null 2>&1";
    std::map<std::pair<std::size_t, std::size_t>, std::vector<double>> counts;
    if (std::system(command.c_str()) != 0) {
        std::filesystem::remove_all(folder);
        throw std::runtime_error("callgrind could not run: " + command);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream dump(entry.path());
        std::string line;
        std::size_t row = 0;
        std::size_t list = 0;
        bool counted = false;
        while (std::getline(dump, line)) {
            if (std::sscanf(line.c_str(), "desc: Trigger: Client Request: row %zu list %zu", &row, &list) == 2)
                counted = true;
            else if (counted && line.rfind("totals: ", 0) == 0)
                counts[{row, list}].push_back(std::stod(line.substr(8)));
        }
    }
    std::filesystem::remove_all(folder);
    return counts;
}

int printTable()
{
    const auto counts = instructionCounts();
    std::printf("| median over the mid-game positions | %s | %s |\n|---|---|---|\n", TableListNames[0],
                TableListNames[1]);
    for (std::size_t r = 0; r < TableRows.size(); ++r) {
        std::printf("| %s, instructions per call (M) |", TableRows[r].name);
        for (std::size_t l = 0; l < TableLists.size(); ++l) std::printf(" %.2f |", median(counts.at({r, l})) / 1e6);
        std::printf("\n");
    }
    for (std::size_t r = 0; r < TableRows.size(); ++r) {
        std::printf("| %s, wall time per call (µs) |", TableRows[r].name);
        for (std::size_t l = 0; l < TableLists.size(); ++l)
            std::printf(" %.1f |", wallMicroseconds(TableRows[r], benchList(TableLists[l])));
        std::printf("\n");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view mode = argc == 2 ? argv[1] : "";
    if (mode == "--table") return printTable();
    if (mode == "--count-instructions") return countInstructions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
