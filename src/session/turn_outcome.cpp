/*
 * Maps each refusal to the fixed code used in messages and logs.
 */
#include "session/turn_outcome.h"

namespace vorbix {

QString refusalCode(TurnRefusal refusal)
{
    // Every enumerator has its own case with a distinct code, so a code names exactly one refusal.
    switch (refusal) {
    case TurnRefusal::GameOver: return QStringLiteral("game-over");
    case TurnRefusal::NotYourTurn: return QStringLiteral("not-your-turn");
    case TurnRefusal::NoTile: return QStringLiteral("no-tile");
    case TurnRefusal::SquareOffBoard: return QStringLiteral("square-off-board");
    case TurnRefusal::SquareTaken: return QStringLiteral("square-taken");
    case TurnRefusal::SameSquareTwice: return QStringLiteral("same-square-twice");
    case TurnRefusal::BadLetter: return QStringLiteral("bad-letter");
    case TurnRefusal::TileNotHeld: return QStringLiteral("tile-not-held");
    case TurnRefusal::NotOnCentre: return QStringLiteral("not-on-centre");
    case TurnRefusal::NotAligned: return QStringLiteral("not-aligned");
    case TurnRefusal::NoWord: return QStringLiteral("no-word");
    case TurnRefusal::NotConnected: return QStringLiteral("not-connected");
    case TurnRefusal::UnknownWord: return QStringLiteral("unknown-word");
    case TurnRefusal::NothingToTrade: return QStringLiteral("nothing-to-trade");
    case TurnRefusal::TooManyLetters: return QStringLiteral("too-many-letters");
    case TurnRefusal::BagTooLow: return QStringLiteral("bag-too-low");
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return QStringLiteral("refused");
}

}  // namespace vorbix
