/*
 * Withdraws a play that loses its turn, either because the computer challenges an unknown word or
 * because the play is taken off outright. withdrawPlay puts the turn's tiles back on the mover's
 * rack, sets the turn's points to 0 and builds the history line. loseTurn then records the turn,
 * hands play on and tells the player. A challenge happens only in a Classic game, on a person's
 * play, when the other player is a computer at a level other than Beginner and the word list is
 * present.
 */
#include "game/turns/word_challenge.h"

#include <QCoreApplication>

#include "game/files/history.h"
#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "game/turns/fill_racks.h"
#include "game/turns/game_clock.h"
#include "game/turns/move_validation.h"
#include "game/turns/scoreless_end.h"
#include "game/turns/turn_commit.h"
#include "game/views/view_updates.h"
#include "model/line_break.h"
#include "model/turn_record.h"
#include "platform/platform.h"
#include "session/play_checks.h"
#include "session/turn_credit.h"
#include "session/word_scoring.h"

namespace vorbix {

namespace {

int otherPlayer(int player) { return player == 1 ? 2 : 1; }

bool computerChallenges(const GameState& game)
{
    if (game.mode != GameMode::Classic || computerToMove(game)) return false;
    const std::optional<ComputerLevel> challenger = game.computer[otherPlayer(game.currentPlayer)];
    // A human opponent, or a computer at Beginner level, never challenges.
    return challenger && *challenger != ComputerLevel::Beginner;
}

// The tiles laid this turn go back to the first free slots of the mover's rack, a blank without its letter.
void takeBackLaidTiles(GameState& game)
{
    const int rack = rackOfCurrentPlayer(game);
    for (int square = 1; square <= SquareCount; ++square) {
        const int tile = tileOnSquare(game, square);
        // Locked tiles were laid in earlier turns and stay on the board.
        if (tile == NoTile || game.tiles[tile].locked) continue;
        moveToSlot(game, tile, rack, firstFreeSlot(game, rack));
        if (isBlank(tile)) game.tiles[tile].assignedLetter = BlankLetter;
    }
    undoCountMarks(game);
}

void tellLostTurn(Program& program, const Challenge& challenge)
{
    const int count = static_cast<int>(challenge.words.size());
    const QString text =
        QCoreApplication::translate("WordChallenge", "The computer challenges your play:") + LineBreak + LineBreak +
        challenge.words.join(QStringLiteral(", ")) + LineBreak + LineBreak +
        QCoreApplication::translate("WordChallenge", "is not in the list, so your turn is lost.", nullptr, count);
    program.platform.showMessage({text, QStringLiteral("Vorbix"), MessageIcon::Information, MessageButtons::Ok});
}

// The play is off the board: the turn is lost and the other side's turn follows.
void loseTurn(Program& program, const Challenge& challenge, PlayedTurn played, int points)
{
    // The review entry records 0 points, while the played turn keeps the points the play would
    // have scored.
    if (std::optional<TurnToReview> review = turnAboutToBePlayed(*program.game))
        recordTurnToReview(program, std::move(*review), TurnKind::Challenged, 0);
    recordPlayedTurn(program, std::move(played), TurnKind::Challenged, points);
    program.display.tileMark.fill(SquareKind::Plain);
    program.display.lastPlay.clear();
    program.display.setEnabled(GameCommand::CountPoints, false);
    program.display.setEnabled(GameCommand::ReturnTiles, false);
    program.display.setEnabled(GameCommand::SaveGame, true);
    program.game->unsavedChanges = true;
    addHistoryLine(program, challenge.historyLine);
    startTurnClockLater(program);
    // The turn is handed on before the new mover's rack is shown.
    handOverTurn(program);
    showRackOfCurrentPlayer(program);
    program.platform.setBusy(false);
    refreshView(program);
    tellLostTurn(program, challenge);
    // A computer move starts only if the game did not just end for lack of score.
    if (!endIfScoreless(program)) startComputerTurnIfDue(program);
}

}  // namespace

Challenge withdrawPlay(GameState& game, const QStringList& words)
{
    takeBackLaidTiles(game);
    countTurnPoints(game, 0);
    return Challenge{words, TurnRecord::challenged(game.turnNumber, playerOf(game, game.currentPlayer).name).line()};
}

std::optional<Challenge> challengePlay(GameState& game, const QStringList& missing)
{
    if (missing.isEmpty() || !computerChallenges(game)) return std::nullopt;
    return withdrawPlay(game, missing);
}

bool challengedOff(Program& program, const WordScore& score)
{
    // Without a word list, nothing is challenged.
    if (program.wordListMissing) return false;
    // Captured before the challenge, which moves the tiles back to the rack.
    PlayedTurn played = turnBeingPlayed(*program.game);
    const std::optional<Challenge> challenge = challengePlay(*program.game, unknownWords(program, score));
    if (!challenge) return false;
    loseTurn(program, *challenge, std::move(played), score.points());
    return true;
}

void takeOffPlay(Program& program, int points)
{
    PlayedTurn played = turnBeingPlayed(*program.game);
    // The same loss as a challenge, with no words named in it.
    loseTurn(program, withdrawPlay(*program.game, {}), std::move(played), points);
}

}  // namespace vorbix
