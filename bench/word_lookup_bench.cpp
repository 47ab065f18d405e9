// isWordValid against the literal scan of every entry, for listed and unlisted words.

#include <benchmark/benchmark.h>

#include <random>

#include "dictionary/word_lookup.h"
#include "french_list.h"
#include "literal_word_tools.h"

using namespace vorbix;

namespace {

struct Lookups {
    WordList list = bench::loadFrench();
    QStringList literalWords = literal::textsOf(list);
    QStringList present;
    QStringList absent;

    // Seed 1 makes every run draw the same 64 listed words, which may repeat; each word with Q
    // appended becomes an absent word only if the list does not hold it, so absent can hold fewer
    // than 64.
    Lookups()
    {
        std::mt19937 random(1);
        // Draws run from 1 to the count and are shifted down by one to index literalWords.
        std::uniform_int_distribution<int> entry(1, list.count());
        while (present.size() < 64) {
            const QString word = literalWords[entry(random) - 1];
            present << word;
            if (!isWordValid(list, word + u'Q')) absent << word + u'Q';
        }
    }
};

Lookups& lookups()
{
    static Lookups shared;
    return shared;
}

const QStringList& wordsOf(const benchmark::State& state)
{
    // The "present" argument 1 selects the listed words and 0 selects the unlisted ones.
    return state.range(0) ? lookups().present : lookups().absent;
}

void isWordValidIndexed(benchmark::State& state)
{
    const QStringList& words = wordsOf(state);
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(isWordValid(lookups().list, words[next]));
        // Cycling through the words keeps any single lookup from dominating the timing.
        next = (next + 1) % words.size();
    }
}
// Runs once with listed and once with unlisted words, repeated nine times each, and reports only
// the aggregates.
BENCHMARK(isWordValidIndexed)->ArgName("present")->Arg(1)->Arg(0)->Repetitions(9)->ReportAggregatesOnly(true);

void isWordValidLiteral(benchmark::State& state)
{
    const QStringList& words = wordsOf(state);
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(literal::isWordValid(lookups().literalWords, words[next]));
        next = (next + 1) % words.size();
    }
}
BENCHMARK(isWordValidLiteral)
    ->ArgName("present")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
