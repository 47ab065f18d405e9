// vorbix-train-leaves: learns the leave values of a delivered word list from
// games the engine plays against itself, and writes them as a leave file.
//
//   vorbix-train-leaves --list 1 --output data/vorbix1.lev [--seed 1] [--games 4000] [--rounds 3]

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <variant>

#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"
#include "engine/leave_training.h"
#include "engine/word_graph.h"
#include "storage/leave_file.h"

using namespace vorbix;

namespace {

// Every refusal in main returns through here, so each one prints a single prefixed line on stderr
// and ends the program with exit status 1.
int fail(const QString& text)
{
    std::fprintf(stderr, "vorbix-train-leaves: %s\n", qPrintable(text));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Learns the leave values of a word list by self-play."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("list"), QStringLiteral("The list: 1 English, 2 French, 3 Spanish."), QStringLiteral("n")},
        {QStringLiteral("output"), QStringLiteral("The leave file to write."), QStringLiteral("file")},
        {QStringLiteral("seed"), QStringLiteral("The seed of the draws (default 1)."), QStringLiteral("n"),
         QStringLiteral("1")},
        {QStringLiteral("games"), QStringLiteral("Games per round (default 4000)."), QStringLiteral("n"),
         QStringLiteral("4000")},
        {QStringLiteral("rounds"), QStringLiteral("Rounds of games (default 3)."), QStringLiteral("n"),
         QStringLiteral("3")},
    });
    // Qt exits the program here on --help or on an option it cannot parse, so the checks below run
    // only on parsed options.
    parser.process(application);
    // toInt gives 0 for a missing or non-numeric --list, and the null check below refuses it like
    // any number that wordListFile does not know.
    const WordListFile* list = wordListFile(static_cast<std::uint8_t>(parser.value(QStringLiteral("list")).toInt()));
    if (!list) return fail(QStringLiteral("--list must be 1, 2 or 3"));
    const QString output = parser.value(QStringLiteral("output"));
    if (output.isEmpty()) return fail(QStringLiteral("--output is needed"));
    engine::TrainingSettings settings;
    // toUInt gives 0 for text that is not a number, so a malformed --seed is not refused but
    // trains with seed 0.
    settings.seed = parser.value(QStringLiteral("seed")).toUInt();
    settings.gamesPerRound = parser.value(QStringLiteral("games")).toInt();
    settings.rounds = parser.value(QStringLiteral("rounds")).toInt();
    // Non-numeric --games or --rounds also read as 0, so they are refused here along with zero and
    // negative counts.
    if (settings.gamesPerRound < 1 || settings.rounds < 1) return fail(QStringLiteral("--games and --rounds must be 1 or more"));

    // Any alternative of the result other than a WordList counts as a failed read.
    auto read = readWordList(QStringLiteral(VORBIX_DATA "/") + QLatin1String(list->fileName), *list);
    if (!std::holds_alternative<WordList>(read)) return fail(QStringLiteral("the word list cannot be read"));
    const engine::WordGraph graph = engine::WordGraph::fromWordList(std::get<WordList>(read));

    QElapsedTimer clock;
    clock.start();
    // trainLeaves calls this back with a round and its sample count; 12345 ms elapsed prints as
    // "12 s", and the flush shows progress even when stdout is piped.
    const LeaveModel model = engine::trainLeaves(graph, settings, [&clock](int round, int samples) {
        std::printf("round %d: %d leaves, %.0f s\n", round, samples, static_cast<double>(clock.elapsed()) / 1000);
        std::fflush(stdout);
    });
    QFile file(output);
    // The number for the file comes from the --list text again, which the check above has already
    // limited to a known list.
    const QByteArray bytes = leaveFileBytes(model, parser.value(QStringLiteral("list")).toInt());
    // Truncate drops any earlier contents, and a write shorter than the bytes counts as a failure,
    // the same as a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return fail(QStringLiteral("%1 cannot be written").arg(output));
    return 0;
}
