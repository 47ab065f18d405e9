/*
 * Turns the protocol's refusals, turns, link states and results into texts for the player, each
 * passed through QCoreApplication::translate so the player's language is used. Every function only
 * builds a string from what it is given and changes no state. Most texts share the "NetworkPlay"
 * translation context, and those taking a count pass it as the plural number so a translation can
 * choose a singular or plural form.
 */
#include "game/network/network_texts.h"

#include <QCoreApplication>

namespace vorbix {

QString refusalText(TurnRefusal refusal)
{
    // One case per refusal, each returning its own text, so a new refusal added without a case
    // here reaches the fallback below.
    switch (refusal) {
    case TurnRefusal::GameOver: return QCoreApplication::translate("NetworkPlay", "The game is over.");
    case TurnRefusal::NotYourTurn: return QCoreApplication::translate("NetworkPlay", "It is the other player's turn.");
    case TurnRefusal::NoTile: return QCoreApplication::translate("NetworkPlay", "Lay at least one tile.");
    case TurnRefusal::SquareOffBoard: return QCoreApplication::translate("NetworkPlay", "A tile is off the board.");
    case TurnRefusal::SquareTaken: return QCoreApplication::translate("NetworkPlay", "A square holds a tile already.");
    case TurnRefusal::SameSquareTwice:
        return QCoreApplication::translate("NetworkPlay", "Two tiles are on one square.");
    case TurnRefusal::BadLetter:
        return QCoreApplication::translate("NetworkPlay", "A letter is not one of the game's.");
    case TurnRefusal::TileNotHeld: return QCoreApplication::translate("NetworkPlay", "A tile is not on your rack.");
    case TurnRefusal::NotOnCentre:
        return QCoreApplication::translate("NetworkPlay", "The first word must cover the central square.");
    case TurnRefusal::NotAligned:
        return QCoreApplication::translate("NetworkPlay", "The tiles are not in one line without a gap.");
    case TurnRefusal::NoWord:
        return QCoreApplication::translate("NetworkPlay", "The tiles make no word of two letters or more.");
    case TurnRefusal::NotConnected:
        return QCoreApplication::translate("NetworkPlay", "The word does not join the tiles on the board.");
    case TurnRefusal::UnknownWord:
        return QCoreApplication::translate("NetworkPlay", "A word is not in the word list: the host refuses it.");
    case TurnRefusal::NothingToTrade: return QCoreApplication::translate("NetworkPlay", "Name the letters to trade.");
    case TurnRefusal::TooManyLetters:
        return QCoreApplication::translate("NetworkPlay", "Seven letters at most can be traded.");
    case TurnRefusal::BagTooLow:
        return QCoreApplication::translate("NetworkPlay", "The bag holds too few tiles for a trade.");
    }
    // Reached only for a value outside the listed enumerators; the refusal's protocol code then
    // shows as it stands.
    return refusalCode(refusal);
}

QString turnToldText(const TurnMessage& turn, const Table& table)
{
    const TurnResult& result = turn.result;
    // The mover is numbered from 1, so player 1 reads names[0] and player 2 reads names[1]; a
    // number outside 1 or 2 would index past the two names.
    const QString& name = table.names[static_cast<std::size_t>(result.player - 1)];
    switch (result.kind) {
    case ActionKind::Play:
        // The first arg fills %1 and %2 with the name and the main word, then the second fills %3
        // with the points: for example "Ann played QUIZ for 42 points."
        return QCoreApplication::translate("NetworkPlay", "%1 played %2 for %3 points.", nullptr, result.points)
            .arg(name, result.mainWord)
            .arg(result.points);
    case ActionKind::Trade:
        // The traded count is both the plural number for the translation and the value put in %2.
        return QCoreApplication::translate("NetworkPlay", "%1 traded %2 tiles.", nullptr, result.tradedCount)
            .arg(name)
            .arg(result.tradedCount);
    case ActionKind::Pass: return QCoreApplication::translate("NetworkPlay", "%1 passed.").arg(name);
    }
    // An action kind with no case above gives an empty text.
    return {};
}

QString linkStateText(LinkState state, const QString& reason)
{
    switch (state) {
    case LinkState::Connecting: return QCoreApplication::translate("NetworkPlay", "Linking to the host...");
    case LinkState::Connected: return QCoreApplication::translate("NetworkPlay", "Linked to the host.");
    // A dropped link puts the reason first and adds that it is retried, for example "Timed out.
    // Trying again...".
    case LinkState::Dropped: return QCoreApplication::translate("NetworkPlay", "%1 Trying again...").arg(reason);
    case LinkState::Closed:
        // A closed link shows its reason when there is one, and a stock text only when the reason
        // is empty.
        if (reason.isEmpty()) return QCoreApplication::translate("NetworkPlay", "The link to the host is closed.");
        return reason;
    case LinkState::Refused:
    // A refused or faulted link shows the reason as it stands, with nothing added.
    case LinkState::Fault: return reason;
    }
    return reason;
}

QString notSentText()
{
    return QCoreApplication::translate("NetworkPlay", "Not linked to the host: nothing was sent.");
}

QString peerText(const QString& name, bool connected)
{
    // One text for a seat that joins and one for a seat that leaves, chosen by `connected`.
    return connected ? QCoreApplication::translate("NetworkPlay", "%1 is at the table.").arg(name)
                     : QCoreApplication::translate("NetworkPlay", "%1 has left the table.").arg(name);
}

QString hostErrorText(const ErrorMessage& error)
{
    // The host's own reason is shown after the translated prefix, untranslated.
    return QCoreApplication::translate("NetworkPlay", "The host refused the message: %1").arg(error.reason);
}

QString adjournedText()
{
    // The adjourned text tells the player that the same invitation resumes the game.
    return QCoreApplication::translate("NetworkPlay", "The game is adjourned: the same invitation resumes it.");
}

QString resultText(const Table& table)
{
    // The two arg calls fill %1 and %2 with the scores and leave %3 open, to be filled below with
    // either the winner's sentence or "no winner.".
    const QString score = QCoreApplication::translate("NetworkPlay", "With a score of %1 to %2, %3")
                              .arg(table.scores[0])
                              .arg(table.scores[1]);
    // With scores 310 and 295 the lead is 15, greater than 0, so names[0] wins; with 295 and 310
    // it is -15 and names[1] wins.
    const int lead = table.scores[0] - table.scores[1];
    if (lead == 0) return score.arg(QCoreApplication::translate("NetworkPlay", "no winner."));
    return score.arg(
        QCoreApplication::translate("NetworkPlay", "%1 wins the game.").arg(table.names[lead > 0 ? 0 : 1]));
}

}  // namespace vorbix
