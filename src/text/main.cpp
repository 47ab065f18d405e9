/*
 * Starts the text front end: reads the command-line options, answers a bad argument with the usage
 * line on standard error and --help with the full help, then builds the console, platform, program
 * and session and runs the session until it ends. A seed from the command line also fixes the
 * clock's start, so a seeded run repeats both its draws and its dates. The play folder is entered
 * before the language is chosen, because the folder's path is handed to interfaceLanguageOf. The
 * console, platform, program and session all live on main's stack and share one another until run
 * returns.
 */
#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <cstring>
#include <random>

#include "game/files/play_folder.h"
#include "game/program/interface_language.h"
#include "game/program/program.h"
#include "text/command_reader.h"
#include "text/text_console.h"
#include "text/text_platform.h"
#include "text/text_session.h"

namespace {

// Where the clock of a seeded run starts, so that its dates never depend on the day.
const QDateTime SeededStart(QDate(2026, 1, 1), QTime(12, 0));

// Printed alone on standard error for a bad argument, and first on standard output for --help.
const char* const Usage = "usage: vorbix-text [--seed N] [--echo] [--open-racks] [--lang en|fr|es] [--help]\n";

const char* const Options =
    "\n"
    "Plays Vorbix from a terminal or a script: one command a line on standard input;\n"
    "the boxes of the game and the answers they take are printed on standard output.\n"
    "\n"
    "Options:\n"
    "  --seed N        every random draw from a generator seeded with N; the clock\n"
    "                  starts at 01/01/2026 12:00:00\n"
    "  --echo          each line read is printed back after its prompt\n"
    "  --open-racks    the computer's rack is shown at each of its turns and by state\n"
    "  --lang LANGUAGE the boxes and messages in English (en, the default), French (fr)\n"
    "                  or Spanish (es); the commands and their answers stay as here\n"
    "  --help          prints this help and ends\n"
    "\n"
    "Commands:\n";

// What the command line asked for: seed counts only when seeded is set, and language stays empty
// unless --lang was given.
struct Arguments {
    bool seeded = false;
    std::uint64_t seed = 0;
    bool echo = false;
    bool openRacks = false;
    bool help = false;
    QString language;
};

void printHelp()
{
    std::fputs(Usage, stdout);
    std::fputs(Options, stdout);
    // Each help line is printed with its own newline, after the options text that ends on the
    // "Commands:" heading.
    for (const QString& line : vorbix::commandHelp()) std::puts(line.toUtf8().constData());
    std::fputs("\nA box waits for its answer: one of its buttons (ok, cancel, yes, no), = TEXT for\n"
               "an input box, 1, 2 or close for a turn dialog, a path for a file dialog.\n"
               "The manual page vorbix-text(6) tells the whole protocol.\n",
               stdout);
}

// Fails on any unknown argument, on --lang or --seed given as the last argument with no value, on
// a language outside InterfaceLanguages, or on a seed strtoull cannot read to its end; a repeated
// option keeps the later value.
bool readArguments(int argc, char* argv[], Arguments& arguments)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            arguments.help = true;
        } else if (std::strcmp(argv[i], "--echo") == 0) {
            arguments.echo = true;
        } else if (std::strcmp(argv[i], "--open-racks") == 0) {
            arguments.openRacks = true;
        } else if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) {
            arguments.language = QString::fromLocal8Bit(argv[++i]);
            if (!vorbix::InterfaceLanguages.contains(arguments.language)) return false;
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            char* end = nullptr;
            // strtoull stops at the first character it cannot read and leaves end there, so "42x"
            // leaves end on "x" and is refused; an empty argument is caught by the first test.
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
        std::fputs(Usage, stderr);
        return 2;
    }
    // Help is acted on only after every argument was accepted, so "--help --bogus" still gives the
    // usage error and exit code 2.
    if (arguments.help) {
        printHelp();
        return 0;
    }
    // Without --seed the seed comes from std::random_device and the clock starts now, so draws and
    // dates differ between runs.
    const std::uint64_t seed = arguments.seeded ? arguments.seed : std::random_device{}();
    const QDateTime start = arguments.seeded ? SeededStart : QDateTime::currentDateTime();
    const vorbix::PlayFolder folder = vorbix::enterPlayFolder(QStringLiteral(VORBIX_DELIVERED_FILES));
    // Scripts read the texts: English unless the run or vorbix.ini asks for another.
    vorbix::useInterfaceLanguage(vorbix::interfaceLanguageOf(arguments.language, folder.path, false));
    vorbix::TextConsole console(stdin, stdout, arguments.echo);
    vorbix::TextPlatform platform(console, folder.path, seed, start);
    vorbix::Program program{platform, folder.path};
    vorbix::usePlayFolder(program, folder);
    // Commands run one after the other: the computer's turn waits for the engine's graph.
    program.waitForWordGraph = true;
    vorbix::TextSession session(console, platform, program, arguments.openRacks);
    session.run();
    return 0;
}
