#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/views/game_display.h"
#include "model/game_state.h"

namespace vorbix {

struct Program;

// A Training game as one of its turns found it, racks filled, no tile laid.
struct TurnStart {
    GameState game;
    std::array<bool, GameCommandCount> enabled{};
};

// What "Take back" returns to: the start of each turn played in the game of
// the main window, the last one on top. The whole state is kept, so that the
// bag, the racks slot by slot, the board and the scores come back exactly.
struct TakeBacks {
    // The game they belong to: a new game leaves them behind.
    int gameSerial = 0;
    // The turn in progress.
    std::optional<TurnStart> current;
    std::vector<TurnStart> played;
};

// A turn of a Training game begins, its rack filled.
void rememberTurnStart(Program& program);
// Another game was opened in the main window: its turn in progress is the first that can be taken back.
void startTakeBacksHere(Program& program);
// The turn in progress of a Training game is committed or traded: it can be taken back.
void keepTurnForTakeBack(Program& program);

// Training only, while the game goes on and a turn was played since it began or was opened.
bool canTakeBack(const Program& program);
// "Take back": the game returns to the start of the last turn played; the
// game clock goes on, the turn clock starts again, the history loses the
// turn's line and the review the turn.
void takeBack(Program& program);

}  // namespace vorbix
