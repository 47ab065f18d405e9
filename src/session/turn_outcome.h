#pragma once

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

#include "session/player_action.h"

namespace vorbix {

// Why an action was refused; a refused action changes nothing.
enum class TurnRefusal {
    GameOver,
    NotYourTurn,
    NoTile,
    SquareOffBoard,
    SquareTaken,
    SameSquareTwice,
    BadLetter,
    TileNotHeld,
    NotOnCentre,
    NotAligned,
    NoWord,
    NotConnected,
    UnknownWord,
    NothingToTrade,
    TooManyLetters,
    BagTooLow,
};

// The refusal's name in messages and logs: lower case words joined by hyphens,
// never translated.
QString refusalCode(TurnRefusal refusal);

enum class ActionKind { Play, Trade, Pass };

// What an accepted action did.
struct TurnResult {
    int player = 1;
    ActionKind kind = ActionKind::Pass;
    // The turn number the action was played in.
    int turn = 1;
    int points = 0;
    // The word the history names, and every word the play made.
    QString mainWord;
    QStringList words;
    std::vector<LaidTile> laid;
    int tradedCount = 0;
    // The action ended the game: the racks are settled and endReason set.
    bool gameOver = false;
    int endReason = 0;

    bool operator==(const TurnResult&) const = default;
};

using TurnOutcome = std::variant<TurnRefusal, TurnResult>;

}  // namespace vorbix
