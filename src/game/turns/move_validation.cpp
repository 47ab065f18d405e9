/*
 * Implements the Count the points command. When connected, countPoints hands the play to the
 * network. Otherwise countAndCommit runs trapped: it scores the laid tiles, applies the seven-tile
 * bonus and checks that a later word touches committed tiles. It then warns about unknown words
 * and commits once the player confirms and no challenge removes the play. Each refusal shows a
 * box, undoes the count marks, sets the info line and disables Count until the next tile move. A
 * failure inside the count also requests a refill and restarts the turn clock.
 */
#include "game/turns/move_validation.h"

#include <QCoreApplication>

#include <variant>

#include "game/program/error_trap.h"
#include "game/network/network_play.h"
#include "game/program/program.h"
#include "game/turns/fill_racks.h"
#include "game/turns/game_clock.h"
#include "game/turns/seven_tile_bonus.h"
#include "game/turns/turn_commit.h"
#include "game/turns/word_challenge.h"
#include "game/views/view_updates.h"
#include "model/line_break.h"
#include "platform/platform.h"
#include "session/play_checks.h"
#include "session/word_scoring.h"

namespace vorbix {

namespace {

// Location given to runTrapped for failures during a count.
const QString CountLocation = QStringLiteral("108");
QString moveYourWord() { return QCoreApplication::translate("MoveValidation", "Move your word."); }
QString oneLetterOnCentre()
{
    return QCoreApplication::translate("MoveValidation",
                                       "Move the letters of the word so that one letter is on the central square.");
}

// A refusal's box (text, icon and title) and the line left in the info area afterwards.
struct Refusal {
    QString text;
    MessageIcon icon;
    QString title;
    QString infoLine;
};

Refusal notOnCentre()
{
    return {QCoreApplication::translate(
                "MoveValidation",
                "Warning, one of the letters of the first word of the game must be put on the central square of "
                "the board. ") +
                LineBreak + QStringLiteral(" ") + LineBreak +
                QCoreApplication::translate(
                    "MoveValidation",
                    " Please move the letters of the word so that one letter is on the central square.      ") +
                LineBreak + QStringLiteral(" ") + LineBreak + QStringLiteral(" ") + oneLetterOnCentre(),
            MessageIcon::Warning, QStringLiteral("Vorbix"), oneLetterOnCentre()};
}

Refusal notAligned()
{
    return {QCoreApplication::translate("MoveValidation",
                                        "One of the letters of the word suggestion is not aligned.      ") +
                LineBreak + moveYourWord(),
            MessageIcon::Error, QCoreApplication::translate("MoveValidation", "ATTENTION"), moveYourWord()};
}

Refusal noWord()
{
    return {
        QCoreApplication::translate("MoveValidation", "Impossible to count the points. No valid suggestion."),
        MessageIcon::Information, QStringLiteral("Vorbix"),
        QCoreApplication::translate(
            "MoveValidation", "You must make a two-letters-or-more word that can be read horizontally or vertically.")};
}

Refusal notConnected()
{
    return {
        QCoreApplication::translate("MoveValidation", "Wrong proposition, the word suggestion is not aligned.      ") +
            LineBreak + moveYourWord(),
        MessageIcon::Error, QCoreApplication::translate("MoveValidation", "ATTENTION"), moveYourWord()};
}

// The count is over without a commit: the Count button waits for the next tile move.
void endCount(Program& program)
{
    // Count stays disabled and the busy state is cleared before the view is redrawn.
    program.display.setEnabled(GameCommand::CountPoints, false);
    program.platform.setBusy(false);
    refreshView(program);
}

void refuse(Program& program, const Refusal& refusal)
{
    program.platform.showMessage({refusal.text, refusal.title, refusal.icon, MessageButtons::Ok});
    // The count's marks are undone before the info line changes, and the tiles stay where they
    // lie.
    undoCountMarks(*program.game);
    program.display.infoLine = refusal.infoLine;
    endCount(program);
}

Refusal refusalFor(TurnRefusal refusal)
{
    // Any refusal other than the centre and alignment ones is reported as no valid word.
    switch (refusal) {
    case TurnRefusal::NotOnCentre: return notOnCentre();
    case TurnRefusal::NotAligned: return notAligned();
    default: return noWord();
    }
}

void countAndCommit(Program& program)
{
    GameState& game = *program.game;
    program.platform.setBusy(true);
    moveFocusToSink(program);

    // Read before scoring, because it decides both the centre rule and whether the connection test
    // applies.
    const bool firstWord = isFirstWord(game);
    std::variant<TurnRefusal, WordScore> counted = scoreLaidTiles(game, firstWord);
    if (const auto* refusal = std::get_if<TurnRefusal>(&counted)) return refuse(program, refusalFor(*refusal));
    WordScore& score = std::get<WordScore>(counted);
    applySevenTileBonus(program, score);
    chooseMainWord(score);
    // A later word is tested for joining committed tiles only after it has been scored and given
    // its bonus. A failed test still refuses the whole play.
    if (!firstWord && !joinsCommittedTile(game)) return refuse(program, notConnected());

    // A false answer undoes the marks and ends the count without a refusal box.
    if (!warnUnknownWords(program, score)) {
        undoCountMarks(game);
        return endCount(program);
    }
    // A commit needs both the player's confirmation and no challenge removing the play. Otherwise
    // nothing more is done here.
    if (confirmTurn(program, score.points()) && !challengedOff(program, score)) commitTurn(program, score);
}

}  // namespace

void countPoints(Program& program)
{
    // Over the network the host's server counts the play, and answers with the turn or its refusal.
    if (program.network) return sendNetworkPlay(program);
    // A count that runs without failure returns here. After a failure, the marks are undone, a
    // refill is requested, the turn clock restarts later and the count ends.
    if (runTrapped(program, CountLocation, [&] { countAndCommit(program); })) return;
    undoCountMarks(*program.game);
    requestFillRacks(program);
    startTurnClockLater(program);
    endCount(program);
}

}  // namespace vorbix
