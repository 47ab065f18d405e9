// Champion against Expert, and against itself, on the English and French
// lists: games the engine plays against itself by the rules of a game against
// the computer (engine/self_play.h), each side leading every other game, with
// the leave values delivered in data/. The number of games per list is
// VORBIX_MATCH_GAMES (default 1000); the bound of Champion's search of the
// end, VORBIX_ENDGAME_LOOKUPS (default that of the game).
//
// Counters: Champion's share of the games (wins and half the draws) and the
// half-width of its 95 % interval, its mean spread and that interval, the
// Champion's thinking time per turn (median and maximum, milliseconds of
// processor time), games left unended, and the leave file's load time
// (processor time).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <variant>

#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"
#include "engine/self_play.h"
#include "engine/word_graph.h"
#include "storage/leave_file.h"

using namespace vorbix;

namespace {

int gamesPerList()
{
    const char* games = std::getenv("VORBIX_MATCH_GAMES");
    return games ? std::max(2, std::atoi(games)) : 1000;
}

long endgameLookups()
{
    const char* bound = std::getenv("VORBIX_ENDGAME_LOOKUPS");
    return bound ? std::max(1L, std::atol(bound)) : engine::EndgameLookups;
}

double processorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

QString dataPath(const QString& name) { return QStringLiteral(VORBIX_DATA "/") + name; }

engine::WordGraph graphOf(int choice)
{
    const WordListFile& file = WordListFiles[choice - 1];
    auto read = readWordList(dataPath(QString::fromLatin1(file.fileName)), file);
    if (!std::holds_alternative<WordList>(read)) throw std::runtime_error("the word list cannot be read");
    return engine::WordGraph::fromWordList(std::get<WordList>(read));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The mean of the values and the half-width of its 95 % interval.
std::pair<double, double> meanAndInterval(const std::vector<double>& values)
{
    const double n = static_cast<double>(values.size());
    double sum = 0;
    for (const double value : values) sum += value;
    const double mean = sum / n;
    double squares = 0;
    for (const double value : values) squares += (value - mean) * (value - mean);
    return {mean, 1.96 * std::sqrt(squares / (n - 1) / n)};
}

void championAgainstExpert(benchmark::State& state)
{
    const int choice = static_cast<int>(state.range(0));
    const double start = processorMilliseconds();
    auto read = readLeaveFile(dataPath(leaveFileName(choice)), choice);
    const double loadMs = processorMilliseconds() - start;
    if (!std::holds_alternative<LeaveModel>(read)) throw std::runtime_error("the leave file cannot be read");
    const LeaveModel model = std::get<LeaveModel>(read);
    const engine::WordGraph graph = graphOf(choice);
    const engine::MoveGenerator generator(graph);
    const engine::SelfPlayChooser champion = engine::championChooser(generator, model, endgameLookups());
    const engine::SelfPlayChooser expert = engine::expertChooser(generator);
    const int games = gamesPerList();

    std::vector<double> shares;
    std::vector<double> spreads;
    std::vector<double> thinking;
    int unended = 0;
    for (auto _ : state) {
        std::mt19937 random(1000 + static_cast<unsigned>(choice));
        for (int game = 0; game < games; ++game) {
            // Champion is player 0, and leads every other game.
            const engine::SelfPlayGame played = engine::playSelfGame({champion, expert}, game % 2, random);
            const int spread = played.scores[0] - played.scores[1];
            spreads.push_back(spread);
            shares.push_back(spread > 0 ? 1 : spread == 0 ? 0.5 : 0);
            unended += !played.ended;
            for (const engine::SelfPlayTurn& turn : played.turns)
                if (turn.player == 0) thinking.push_back(turn.thinking / 1000);
        }
        for (int game = 0; game < games / 10; ++game)
            unended += !engine::playSelfGame({champion, champion}, game % 2, random).ended;
    }
    const auto [share, shareInterval] = meanAndInterval(shares);
    const auto [spread, spreadInterval] = meanAndInterval(spreads);
    state.counters["games"] = games;
    state.counters["share_pct"] = 100 * share;
    state.counters["share_ci95_pct"] = 100 * shareInterval;
    state.counters["spread"] = spread;
    state.counters["spread_ci95"] = spreadInterval;
    state.counters["think_median_ms"] = median(thinking);
    state.counters["think_max_ms"] = *std::max_element(thinking.begin(), thinking.end());
    state.counters["unended"] = unended;
    state.counters["leave_load_ms"] = loadMs;
    state.counters["leave_model_bytes"] = sizeof(LeaveModel);
    state.counters["endgame_lookups"] = static_cast<double>(endgameLookups());
}

}  // namespace

// 1 English, 2 French.
BENCHMARK(championAgainstExpert)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
