#pragma once

#include <QString>

#include <optional>
#include <random>
#include <variant>

#include "model/game_state.h"
#include "network/protocol_message.h"
#include "session/player_action.h"
#include "session/turn_outcome.h"
#include "storage/hosted_game.h"

namespace vorbix {

class WordList;

// The draws of a hosted game: the same seed gives the same bag, so that a game
// is rebuilt by replaying its actions.
class SeededDraws {
public:
    explicit SeededDraws(quint64 seed) : engine(seed) {}
    double operator()();

private:
    std::mt19937_64 engine;
};

// One game the server holds: its record as the store keeps it and, once both
// seats are taken, the game itself. Nothing here writes or sends: the server
// writes an action to the store before it keeps what act() made of it.
class ServedGame {
public:
    ServedGame(HostedGame record, const WordList& words);

    const HostedGame& record() const { return record_; }
    HostedGame& record() { return record_; }
    bool started() const { return state_.has_value(); }
    // Actions accepted so far: the seq of the next one is this plus one.
    int accepted() const { return static_cast<int>(record_.actions.size()); }

    // Deals the first racks once both seats are taken.
    void start();
    // The game as it would be after the action; nothing changes until keep().
    struct Trial {
        TurnOutcome outcome;
        std::optional<GameState> state;
        std::optional<SeededDraws> draws;
    };
    Trial tryAction(int seat, const PlayerAction& action) const;
    void keep(Trial trial, StoredAction stored);
    // Replays a stored action; false when it no longer plays (a store from
    // another word list, or damaged).
    bool replay(const StoredAction& stored);

    // The game as `seat` may see it; seat 0 for one who watches.
    Table tableFor(int seat, std::array<bool, 2> connected) const;

private:
    HostedGame record_;
    const WordList& words_;
    std::optional<GameState> state_;
    SeededDraws draws_;
};

// The action a stored action holds: the server's own writing of its message.
std::optional<PlayerAction> storedPlayerAction(const QByteArray& bytes);
QByteArray storedBytes(int seq, const PlayerAction& action);

}  // namespace vorbix
