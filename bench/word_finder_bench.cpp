// The finder on nine-letter texts against the literal character search of each word.

#include <benchmark/benchmark.h>

#include "dictionary/word_finder.h"
#include "french_list.h"
#include "literal_word_tools.h"

using namespace vorbix;

namespace {

// Data shared by both benchmarks: the French list, the plain text of its entries for the literal
// search, and four nine-letter texts that each loop cycles through.
struct Searches {
    WordList list = bench::loadFrench();
    QStringList literalWords = literal::textsOf(list);
    QStringList texts{QStringLiteral("AEILNORST"), QStringLiteral("ECRIVAINS"), QStringLiteral("BZQUWXKJY"),
                      QStringLiteral("ENTRAIENT")};
};

Searches& searches()
{
    // Built on first call and kept for the process, so the list is loaded once for both
    // benchmarks.
    static Searches shared;
    return shared;
}

void findWordsIndexed(benchmark::State& state)
{
    qsizetype next = 0;
    for (auto _ : state) {
        const FoundWords found = findWords(searches().list, searches().texts[next]);
        // Passing the result to DoNotOptimize keeps the compiler from dropping the search.
        benchmark::DoNotOptimize(found.data());
        // next runs 0, 1, 2, 3, 0, so both benchmarks search the same texts in the same order.
        next = (next + 1) % searches().texts.size();
    }
}
BENCHMARK(findWordsIndexed)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void findWordsLiteral(benchmark::State& state)
{
    qsizetype next = 0;
    for (auto _ : state) {
        const FoundWords found =
            literal::findWords(searches().literalWords, bench::frenchFile().ranges, searches().texts[next]);
        benchmark::DoNotOptimize(found.data());
        next = (next + 1) % searches().texts.size();
    }
}
BENCHMARK(findWordsLiteral)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
