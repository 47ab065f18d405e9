// Loading the French list until it serves lookups and searches, against the
// floor of reading the file in one block and cutting it into lines; and the
// memory the loaded list keeps.

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

#include "french_list.h"
#include "literal_word_tools.h"

using namespace vorbix;

namespace {

long residentBytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// First, while nothing else has been allocated and freed.
void residentMemoryOfTheList(benchmark::State& state)
{
    for (auto _ : state) {
        const long before = residentBytes();
        const WordList list = bench::loadFrench();
        const long after = residentBytes();
        const double fileSize = static_cast<double>(QFileInfo(bench::frenchPath()).size());
        state.counters["file_MB"] = fileSize / 1e6;
        state.counters["resident_MB"] = static_cast<double>(after - before) / 1e6;
        state.counters["resident_per_file"] = static_cast<double>(after - before) / fileSize;
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(residentMemoryOfTheList)->Iterations(1)->Unit(benchmark::kMillisecond);

void floorReadAndSplit(benchmark::State& state)
{
    for (auto _ : state) {
        const QByteArray text = literal::readWhole(bench::frenchPath());
        const std::vector<std::string_view> lines = literal::splitLines(text, static_cast<std::size_t>(bench::frenchFile().count));
        benchmark::DoNotOptimize(lines.data());
        if (lines.size() != static_cast<std::size_t>(bench::frenchFile().count)) state.SkipWithError("unexpected line count");
    }
}
BENCHMARK(floorReadAndSplit)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void loadWordList(benchmark::State& state)
{
    for (auto _ : state) {
        const WordList list = bench::loadFrench();
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(loadWordList)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
