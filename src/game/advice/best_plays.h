#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/play.h"
#include "engine/position.h"
#include "model/leave_model.h"

namespace vorbix {

struct GameState;
struct Program;

namespace engine {
class WordGraph;
}

// The position the player to move plays from: the committed tiles, and the
// rack with the tiles laid this turn back on it (a blank laid counts as a
// blank). Once the game is over, or while the computer is to move, no rack
// is played from.
engine::Position positionToMove(const GameState& game);
// Why no rack is played from, as the window tells it; empty when one is.
QString whyNoRackIsPlayed(const GameState& game);

// The player is shown what his rack can play (a hint or the plays): the game
// counts as helped. Nothing while no rack is played from.
void markHelped(GameState& game);

// A play with the tiles it keeps and its value: its points plus the worth
// of its leave, weighed by the tiles left in the bag as Champion weighs it.
struct ValuedPlay {
    engine::Play play;
    // The letters kept, in alphabetical order, "?" for a blank.
    QString leave;
    double value = 0;
};

// The legal plays of a position, the best first.
struct PlayList {
    // How many plays are legal.
    std::size_t total = 0;
    // The first plays in the engine's order: points descending, then the
    // word, the start square, across before down.
    std::vector<engine::Play> best;
    // A legal play lays all seven tiles.
    bool sevenTiles = false;
    // With leave values: the plays of `best` valued, in the same order, and
    // the first plays by value, highest first (equals in the engine's order).
    std::vector<ValuedPlay> bestValued;
    std::vector<ValuedPlay> byValue;
};

// The leave values given, the plays are valued too, `bag` tiles left to draw.
PlayList listPlays(const engine::WordGraph& graph, const engine::Position& position, int sevenTileBonus,
                   std::size_t most, const LeaveModel* leaves = nullptr, int bag = 0);

// "12.5", with the system's decimal separator.
QString valueText(double value);

// The play's main word, a blank's letter in lower case: "QUARTZ".
QString wordOf(const engine::Play& play);
// Where the main word stands: "H4 across".
QString placeOf(const engine::Play& play);
// "QUARTZ H4 across".
QString playText(const engine::Play& play);

// Without a word list no play is looked for: the player is told so; true when refused.
bool refusedWithoutWordList(Program& program);

// The best plays of the player to move, waiting for the word graph when it
// is still being built; nothing when refused without a word list. Valued
// too when asked, and nothing when refused without leave values.
std::optional<PlayList> lookForBestPlays(Program& program, std::size_t most, bool valued = false);

}  // namespace vorbix
