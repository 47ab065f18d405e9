#pragma once

#include <QFuture>
#include <QString>

#include <atomic>
#include <memory>

#include <utility>
#include <vector>

#include "game/turns/computer_player.h"
#include "game/views/game_display.h"
#include "platform/platform.h"

namespace vorbix {

struct GameState;
struct Program;

// One step of the computer's turn, for a front end that tells it.
struct ComputerStep {
    enum class Kind {
        // It looks at its rack; `letters` holds it in slot order, "?" for a blank.
        Begins,
        // It lays the tile of `slot` on `square`; a blank is given `blankLetter`.
        Lays,
        // It presses "Count the points".
        Counts,
        Skips,
        // It trades `letters`.
        Trades,
        // Its turn is over: committed, skipped or traded.
        Ends,
    };
    Kind kind = Kind::Begins;
    int slot = 0;
    int square = 0;
    char blankLetter = 0;
    QString letters{};
};

// The computer's turn in progress.
struct ComputerTurn {
    bool running = false;
    TimerId timer = 0;
    int rack = 0;
    std::vector<PlannedTile> toLay;
    // The tiles laid so far and the slots they came from, so that they can be taken back.
    std::vector<std::pair<int, int>> laid;
    // Set while its play is counted: it answers the confirmation itself.
    bool counting = false;
    // The word of its seven-tile play, found while counting.
    QString worvane;
    // Commands that save, open or close the game, and the options window, hold the turn.
    int holds = 0;
    // The choice, made on a worker thread while the window goes on, and the flag that stops it.
    QFuture<ComputerThought> thinking;
    std::shared_ptr<std::atomic<bool>> stopThinking;
};

// The computer plays its turn when it is to move in a game that goes on:
// it chooses its play, lays the tiles one by one, pauses, and counts the
// points through the procedure of a person's turn; with no play it trades
// its rack when the bag allows it, else it skips.
void startComputerTurnIfDue(Program& program);

// A turn in progress stops: the tiles laid go back to the computer's rack and
// its timers are cancelled.
void stopComputerTurn(Program& program);

// While a command saves, opens or closes the game, or the options window is
// open, the computer's turn is stopped; once every hold is released it starts
// again if the computer is still to move.
void holdComputerTurn(Program& program);
void releaseComputerTurn(Program& program);

// A hold for the time a command runs.
class ComputerTurnHold {
public:
    explicit ComputerTurnHold(Program& program);
    ~ComputerTurnHold();
    ComputerTurnHold(const ComputerTurnHold&) = delete;
    ComputerTurnHold& operator=(const ComputerTurnHold&) = delete;

private:
    Program& program;
};

// Whether the person may use a game command: the commands of a turn wait
// while the computer is to move.
bool commandEnabled(const Program& program, GameCommand command);

// The letters column of the score table: empty for the computer's rack until the end of the game.
QString shownRackLetters(const Program& program, int rack);

// The computer's name and level, as "Computer (Expert)"; empty in a game without it.
QString computerTitle(const GameState& game);

}  // namespace vorbix
