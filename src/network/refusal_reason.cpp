#include "network/refusal_reason.h"

namespace vorbix {

QString refusalReason(TurnRefusal refusal)
{
    switch (refusal) {
    case TurnRefusal::GameOver: return QStringLiteral("the game is over");
    case TurnRefusal::NotYourTurn: return QStringLiteral("it is the other player's turn");
    case TurnRefusal::NoTile: return QStringLiteral("the play lays no tile");
    case TurnRefusal::SquareOffBoard: return QStringLiteral("a square is off the board");
    case TurnRefusal::SquareTaken: return QStringLiteral("a square holds a tile already");
    case TurnRefusal::SameSquareTwice: return QStringLiteral("a square is named twice");
    case TurnRefusal::BadLetter: return QStringLiteral("a letter is not one of the game's");
    case TurnRefusal::TileNotHeld: return QStringLiteral("a tile is not on the player's rack");
    case TurnRefusal::NotOnCentre: return QStringLiteral("the first word must cover the centre");
    case TurnRefusal::NotAligned: return QStringLiteral("the tiles are not in one line without a gap");
    case TurnRefusal::NoWord: return QStringLiteral("the tiles make no word of two letters or more");
    case TurnRefusal::NotConnected: return QStringLiteral("the word does not join the tiles on the board");
    case TurnRefusal::UnknownWord: return QStringLiteral("a word is not in the game's word list");
    case TurnRefusal::NothingToTrade: return QStringLiteral("the trade names no letter");
    case TurnRefusal::TooManyLetters: return QStringLiteral("a trade is of seven letters at most");
    case TurnRefusal::BagTooLow: return QStringLiteral("the bag holds too few tiles for a trade");
    }
    return refusalCode(refusal);
}

}  // namespace vorbix
