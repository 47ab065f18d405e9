/*
 * Runs one text session: start-up, then a loop that runs deferred work, reads one command line and
 * handles it, until the session is marked ended or the input runs out. The constructor plugs the
 * shell into the program, and the view is plugged in when a game starts. The destructor unplugs
 * each one only if the program still points at it. End of input, whether at the command prompt or
 * inside a box, goes through endOfInput, while ProgramEnded leaves the loop without it.
 */
#include "text/text_session.h"

#include "game/program/game_opening.h"
#include "game/program/game_start.h"
#include "game/program/main_window_closing.h"
#include "game/program/program.h"
#include "game/program/startup.h"
#include "platform/platform.h"
#include "text/text_console.h"
#include "text/text_platform.h"

namespace vorbix {

TextSession::TextSession(TextConsole& console, TextPlatform& platform, Program& program, bool openRacks)
    : console(console), platform(platform), program(program),
      view([this] { closeWindow(); }, [this](const ComputerStep& step) { tellComputerStep(step); }),
      shell(program, console), openRacks(openRacks)
{
    program.shell = &shell;
}

TextSession::~TextSession()
{
    // Each pointer is cleared only while it still points into this session, so one set by another
    // owner is left alone.
    if (program.shell == &shell) program.shell = nullptr;
    if (program.view == &view) program.view = nullptr;
}

void TextSession::run()
{
    try {
        startUp();
        while (!ended) {
            // Deferred work runs before each prompt, so its output appears before the next command
            // is read. That work may end the program, hence the check that follows.
            platform.runDeferredWork();
            if (ended) break;
            const std::optional<QByteArray> line = console.readLine(TextConsole::Prompt::Command);
            if (!line) {
                endOfInput();
                break;
            }
            handle(*line);
        }
    } catch (const InputEnded&) {
        endOfInput();
    } catch (const ProgramEnded&) {
    }
    console.print(QStringLiteral("== end"));
}

void TextSession::startUp()
{
    if (!beginStartUp(program)) {
        ended = true;
        return;
    }
    runLater(platform, 100, [this] { finishStartUp(program); });
}

// The input has ended: the program ends as the window's "Exit" would, but
// asks nothing; the settings are written when a game window is open.
void TextSession::endOfInput()
{
    // Boxes raised while the settings are written are printed but not waited for.
    platform.closeBoxesUnanswered();
    if (program.game) writeSettingsOnClose(program);
}

void TextSession::handle(const QByteArray& line)
{
    const CommandLine read = readCommand(line);
    // What the host told while the player typed comes first.
    if (program.network) awaitNetwork([] { return true; }, 0);
    if (const auto* error = std::get_if<ReadError>(&read)) refuse(error->reason);
    if (const auto* command = std::get_if<Command>(&read)) execute(*command);
}

void TextSession::refuse(const QString& reason) { console.print(QStringLiteral("error: ") + reason); }

void TextSession::print(const QStringList& lines)
{
    for (const QString& line : lines) console.print(printable(line));
}

bool TextSession::needsGame()
{
    if (program.game) return true;
    refuse(shell.startDialogOpen ? QStringLiteral("no game is open: start one with new")
                                 : QStringLiteral("no game is open"));
    return false;
}

void TextSession::startGame(const Command& command)
{
    if (!shell.startDialogOpen) {
        refuse(QStringLiteral("the start dialog is not open: use newgame first"));
        return;
    }
    NameBoxes boxes = nameBoxesFrom(program.settings);
    // The first typed name goes into the box that the mode reads: the training name, or the first
    // classic or first duplicate name.
    QString& first = command.mode == GameMode::Training ? boxes.training
                     : command.mode == GameMode::Classic ? boxes.classic1
                                                         : boxes.duplicate1;
    QString& second = command.mode == GameMode::Classic ? boxes.classic2 : boxes.duplicate2;
    first = command.texts.value(0);
    // The start dialog's tick, as a Classic start leaves it; its level stays when unticked.
    ComputerBox computer = computerBoxFrom(program.directory);
    computer.ticked = command.computer.has_value();
    // With a computer level given, no second name is filled, so the second box keeps what the
    // settings held.
    if (command.computer)
        computer.level = *command.computer;
    else if (hasSecondPlayer(command.mode))
        second = command.texts.value(1);
    const auto played = playFromStartDialog(command.mode, boxes, program.settings, platform, computer);
    const auto* start = std::get_if<GameStart>(&played);
    // Any result other than a GameStart is reported as an empty name.
    if (!start) {
        refuse(QStringLiteral("a name is empty"));
        return;
    }
    // Only a Classic start writes the computer box back to the directory.
    if (command.mode == GameMode::Classic) rememberComputerBox(program.directory, computer);
    program.view = &view;
    view.shown = false;
    loadGame(program, *start);
    shell.startDialogOpen = false;
    startDialogClosedForGame(program);
}

// The main window's close box: the core decides whether it closes and whether the program ends.
void TextSession::closeWindow()
{
    // KeepWindow leaves everything open. Otherwise the game closes, and only EndProgram also stops
    // the session loop.
    const CloseOutcome outcome = closeMainWindow(program);
    if (outcome == CloseOutcome::KeepWindow) return;
    closeGame(program);
    if (outcome == CloseOutcome::EndProgram) ended = true;
}

}  // namespace vorbix
