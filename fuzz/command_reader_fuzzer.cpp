// The line reader of the text front end: any bytes, split into lines, give
// for each line nothing, a command with its arguments in range, or one
// reason on one line; a command printed back reads as the same command.
#include <QByteArray>
#include <QList>

#include "fuzz_check.h"
#include "model/game_state.h"
#include "model/square.h"
#include "text/command_reader.h"

using namespace vorbix;

namespace {

void checkReason(const ReadError& error)
{
    FUZZ_CHECK(!error.reason.isEmpty());
    FUZZ_CHECK(!error.reason.contains(u'\n') && !error.reason.contains(u'\r'));
}

bool isSlot(int slot) { return slot >= 1 && slot <= RackSize; }

void checkRanges(const Command& command)
{
    switch (command.verb) {
    case Verb::Place: FUZZ_CHECK(isSlot(command.first) && isSquare(command.second)); break;
    case Verb::Take: FUZZ_CHECK(isSquare(command.first) && isSlot(command.second)); break;
    case Verb::Slot: FUZZ_CHECK(isSlot(command.first) && isSlot(command.second)); break;
    case Verb::Tick: FUZZ_CHECK(command.first >= 1 && command.first <= MaxTickSeconds); break;
    case Verb::New:
        // Against the computer, a Classic game names the person only.
        FUZZ_CHECK(!command.computer || command.mode == GameMode::Classic);
        FUZZ_CHECK(command.texts.size() == (hasSecondPlayer(command.mode) && !command.computer ? 2 : 1));
        break;
    case Verb::Scores: FUZZ_CHECK(static_cast<int>(command.mode) >= 1 && static_cast<int>(command.mode) <= 3); break;
    case Verb::Top: FUZZ_CHECK(command.first >= 0); break;
    default: break;
    }
}

template <typename Value>
void checkAnswer(const AnswerLine<Value>& answer)
{
    if (const auto* error = std::get_if<ReadError>(&answer)) checkReason(*error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QByteArray& line : input.split('\n')) {
        const CommandLine read = readCommand(line);
        if (const auto* error = std::get_if<ReadError>(&read)) checkReason(*error);
        if (const auto* command = std::get_if<Command>(&read)) {
            checkRanges(*command);
            const CommandLine again = readCommand(printCommand(*command).toUtf8());
            FUZZ_CHECK(std::holds_alternative<Command>(again));
            FUZZ_CHECK(std::get<Command>(again) == *command);
        }
        checkAnswer(readButton(line, MessageButtons::YesNoCancel));
        checkAnswer(readInput(line));
        checkAnswer(readDialogChoice(line, GameDialogKind::ChooseEarner));
        checkAnswer(readFileAnswer(line));
    }
    return 0;
}
