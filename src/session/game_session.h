#pragma once

#include <optional>

#include "model/game_state.h"
#include "session/player_action.h"
#include "session/tile_draws.h"
#include "session/turn_outcome.h"

namespace vorbix {

class WordList;

// The rules a session plays by, fixed when the game is made.
struct SessionRules {
    int sevenTileBonus = 50;
    // Six scoreless turns in a row end the game.
    bool scorelessEnd = true;
};

// A Classic game for two run without windows or boxes: it takes what a player
// does, checks it against the rules, and changes the game only when it is
// accepted. A word missing from the list is refused, never warned of. The
// windows, the text front end and the server drive the same rules beneath it.
class GameSession {
public:
    GameSession(GameState& game, const WordList& words, SessionRules rules, TileDraw draw);

    // Draws the first racks of a game whose tiles are all in the bag.
    void dealFirstRacks();
    // The action of player 1 or 2; a refusal leaves the game as it was.
    TurnOutcome act(int player, const PlayerAction& action);

    const GameState& game() const { return game_; }

private:
    TurnOutcome play(const PlayAction& action);
    TurnOutcome trade(const TradeAction& action);
    TurnOutcome pass();
    // The tiles of the action laid on a copy of the game, or why they cannot be.
    std::variant<TurnRefusal, GameState> layTiles(const PlayAction& action) const;
    std::optional<TurnRefusal> checkWords(const QStringList& words) const;
    // After an accepted action: the turn handed on, the racks filled, the end applied.
    void finishTurn(TurnResult& result);
    void fillRacks();

    GameState& game_;
    const WordList& words_;
    SessionRules rules_;
    TileDraw draw_;
};

}  // namespace vorbix
