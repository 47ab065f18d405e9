#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "engine/play.h"
#include "game/advice/game_review.h"

namespace vorbix {

struct GameState;
struct Program;

// A turn of the game in the main window as it was played, whoever played it,
// the computer included: what a GCG file is written from.
struct PlayedTurn {
    int turn = 1;
    // The player who moved; in Duplicate the one who earned the points.
    int player = 1;
    // The mover's tiles as the turn began, capitals and "?" for a blank,
    // alphabetical, blanks last.
    QString rack;
    TurnKind kind = TurnKind::Play;
    // The play made, or the one challenged off, with the points it would have scored.
    std::optional<engine::Play> play;
    QString traded;
    int points = 0;

    bool operator==(const PlayedTurn&) const = default;
};

// The turn about to be played by the player to move: his rack, with the tiles
// laid this turn, and the play those tiles make.
PlayedTurn turnBeingPlayed(const GameState& game);

// The turn joins the game's turns; from a pass on, or the points of a play or a trade.
void recordPlayedTurn(Program& program, PlayedTurn turn, TurnKind kind, int points);

}  // namespace vorbix
