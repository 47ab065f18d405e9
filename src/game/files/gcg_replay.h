#pragma once

#include <QStringList>

#include <variant>
#include <vector>

#include "game/advice/game_review.h"
#include "game/files/played_turns.h"
#include "game/views/game_display.h"
#include "model/game_state.h"
#include "storage/gcg_file.h"

namespace vorbix {

struct Program;

// A game replayed from a GCG file, whole, ready to take the main window's place.
struct ReplayedGame {
    GameState game;
    std::vector<PlayedTurn> played;
    std::vector<TurnToReview> review;
    GameDisplay display;
};

// The mode of the game a file holds: the one Vorbix wrote, else Training
// for one player and Classic for two.
GameMode modeOfGcg(const GcgGame& gcg);

// Replays the turn lines of the file up to the given line (all of them when
// 0) on a new game of the list and settings of `program`, through the rules
// the game plays by, out of sight: the game, or the first turn that is not
// legal here, with its line and the reason. The program is not touched.
std::variant<ReplayedGame, GcgFailure> replayGcg(const Program& program, const GcgGame& gcg, int untilLine = 0);

}  // namespace vorbix
