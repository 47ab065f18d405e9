#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <cstring>
#include <random>

#include "game/play_folder.h"
#include "game/program.h"
#include "text/text_console.h"
#include "text/text_platform.h"
#include "text/text_session.h"

namespace {

// Where the clock of a seeded run starts, so that its dates never depend on the day.
const QDateTime SeededStart(QDate(2026, 1, 1), QTime(12, 0));

struct Arguments {
    bool seeded = false;
    std::uint64_t seed = 0;
    bool echo = false;
    bool openRacks = false;
};

bool readArguments(int argc, char* argv[], Arguments& arguments)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--echo") == 0) {
            arguments.echo = true;
        } else if (std::strcmp(argv[i], "--open-racks") == 0) {
            arguments.openRacks = true;
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            char* end = nullptr;
            arguments.seed = std::strtoull(argv[++i], &end, 10);
            if (*argv[i] == '\0' || *end != '\0') return false;
            arguments.seeded = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Tells the program's own folder, where the delivered files are found from.
    QCoreApplication application(argc, argv);
    Arguments arguments;
    if (!readArguments(argc, argv, arguments)) {
        std::fprintf(stderr, "usage: vorbix-text [--seed N] [--echo] [--open-racks]\n");
        return 2;
    }
    const std::uint64_t seed = arguments.seeded ? arguments.seed : std::random_device{}();
    const QDateTime start = arguments.seeded ? SeededStart : QDateTime::currentDateTime();
    const QString folder = vorbix::enterPlayFolder(QStringLiteral(VORBIX_DELIVERED_FILES));
    vorbix::TextConsole console(stdin, stdout, arguments.echo);
    vorbix::TextPlatform platform(console, folder, seed, start);
    vorbix::Program program{platform, folder};
    // Commands run one after the other: the computer's turn waits for the engine's graph.
    program.waitForWordGraph = true;
    vorbix::TextSession session(console, platform, program, arguments.openRacks);
    session.run();
    return 0;
}
