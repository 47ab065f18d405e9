/*
 * Brings a finished game to its close. endGame uses the end reason to pick the Training, Classic
 * or Duplicate ending. Each ending tells the result in a box and asks whether to enter a score. An
 * accepted entry is written to the mode's high-score file and then noted in the program; if either
 * step fails, a file access error is reported. Statistics are recorded before any question is
 * asked. The game is marked over after the trapped part, whatever happened in it, and the turn
 * cell then shows 00:00.
 */
#include "game/turns/end_game.h"

#include <QCoreApplication>

#include <optional>

#include "game/advice/statistics.h"
#include "game/files/high_score_listing.h"
#include "game/program/error_report.h"
#include "game/program/error_trap.h"
#include "game/program/program.h"
#include "game/turns/game_clock.h"
#include "game/turns/scoreless_end.h"
#include "game/views/view_updates.h"
#include "model/line_break.h"
#include "model/player_names.h"
#include "model/text_columns.h"
#include "platform/platform.h"
#include "storage/high_scores.h"

namespace vorbix {

namespace {

// Location passed to runTrapped and reportError, so a failure is reported against the ending.
const QString EndLocation = QStringLiteral("107");
QString endOfGame() { return QCoreApplication::translate("EndGame", "End of the game."); }
QString addQuestion()
{
    return QCoreApplication::translate("EndGame", "Do you want to add this score to the high scores ?      ");
}

// The score as text, the form used by the messages and the high-score entry.
QString scoreOf(const Player& player) { return QString::number(player.score); }

void showInfoLine(Program& program, const QString& text)
{
    program.display.infoLine = text;
    refreshView(program);
}

// Every ending asks the same way whether to enter the score.
bool askToAdd(Program& program, const QString& text)
{
    return program.platform.showMessage({text, endOfGame(), MessageIcon::Warning, MessageButtons::YesNo}) ==
           MessageAnswer::Yes;
}

// Builds the entry from the given name with the player's score, average, the game's elapsed time
// and the current time. The name may differ from the player's own, as it does after a tie.
HighScoreEntry entryOf(Program& program, const QString& name, const Player& player)
{
    return {name, scoreOf(player), player.average, program.game->gameTime, program.platform.now()};
}

// The one-player ending, where only player 1 can score. The absolute value of the score picks the
// plural form, so a negative score still gets a correct count.
std::optional<HighScoreEntry> endTraining(Program& program)
{
    const Player& player = program.game->player1;
    showInfoLine(program, endOfGame());
    const QString text =
        LineBreak +
        QCoreApplication::translate("EndGame", "The game is finished with a score of %1 points.", nullptr,
                                    qAbs(player.score))
            .arg(scoreOf(player)) +
        LineBreak + LineBreak + QCoreApplication::translate("EndGame", "Do you want to add this score      ") +
        LineBreak + QCoreApplication::translate("EndGame", "          to the high scores ?");
    if (!askToAdd(program, text)) return std::nullopt;
    return entryOf(program, player.name, player);
}

// The player who played out takes the value of the other's letters.
void reportTransfer(Program& program)
{
    const GameState& game = *program.game;
    // End reason 21 makes player 1 the one who played out. The other reason that reaches here, 22,
    // makes it player 2, and 3 - playedOut names the other player.
    const int playedOut = game.endReason == 21 ? 1 : 2;
    const QString& gainer = playerOf(game, playedOut).name;
    const QString& loser = playerOf(game, 3 - playedOut).name;
    const QString text =
        LineBreak + endOfGame() + LineBreak + LineBreak +
        QCoreApplication::translate("EndGame",
                                    "%1 adds points to his score %2 value of the letters in the strand "
                                    "of%3. %3 substracts this total from his own score.",
                                    nullptr, qAbs(game.endRackValue))
            .arg(gainer, QString::number(game.endRackValue), loser);
    program.platform.showMessage({text, QString(), MessageIcon::Information, MessageButtons::Ok});
}

// Six scoreless turns ended a game against the computer.
void reportScorelessEnd(Program& program)
{
    const QString text =
        LineBreak + endOfGame() + LineBreak + LineBreak +
        QCoreApplication::translate("EndGame",
                                    "Six turns in a row without points: each player's letters are taken off his "
                                    "score.");
    program.platform.showMessage({text, QString(), MessageIcon::Information, MessageButtons::Ok});
}

std::optional<HighScoreEntry> endClassic(Program& program)
{
    const GameState& game = *program.game;
    if (game.endReason == ScorelessEndReason)
        reportScorelessEnd(program);
    else
        reportTransfer(program);
    // A positive lead means player 1 is ahead, a negative one player 2, and zero a tie. For
    // example, 312 to 298 gives a lead of 14 and names player 1.
    const int lead = game.player1.score - game.player2.score;
    const QString winner = lead > 0 ? QCoreApplication::translate("EndGame", "%1 wins the game.").arg(game.player1.name)
                           : lead < 0
                               ? QCoreApplication::translate("EndGame", "%1 wins the game.").arg(game.player2.name)
                               : QCoreApplication::translate("EndGame", "no winner.");
    const QString result = QCoreApplication::translate("EndGame", "With a score of %1 to %2, %3")
                               .arg(scoreOf(game.player1), scoreOf(game.player2), winner);
    showInfoLine(program, result);
    if (!askToAdd(program, result + LineBreak + LineBreak + addQuestion())) return std::nullopt;
    // Against the computer only the person's score, player 1's, enters the table.
    if (game.computer[ComputerPlayer]) return entryOf(program, game.player1.name, game.player1);
    // Between two persons, the leader's own name and score enter the table.
    if (lead > 0) return entryOf(program, game.player1.name, game.player1);
    if (lead < 0) return entryOf(program, game.player2.name, game.player2);
    // On a tie, both names are passed through firstCharacters with 4 and joined by a space. The
    // entry takes player 1's score, which equals player 2's.
    const QString bothNames =
        firstCharacters(game.player1.name, 4) + QLatin1Char(' ') + firstCharacters(game.player2.name, 4);
    return entryOf(program, bothNames, game.player1);
}

// Equal scores name player 2.
std::optional<HighScoreEntry> endDuplicate(Program& program)
{
    const GameState& game = *program.game;
    // The comparison is strict: 251 to 250 makes player 1 the winner, and 250 to 250 makes it
    // player 2.
    const int winner = game.player2.score < game.player1.score ? 1 : 2;
    const Player& won = playerOf(game, winner);
    const Player& other = playerOf(game, 3 - winner);
    showInfoLine(program, endOfGame());
    const QString text =
        LineBreak +
        QCoreApplication::translate("EndGame", "%1 wins this game that ended with a score of %2 to %3.")
            .arg(won.name, scoreOf(won), scoreOf(other)) +
        LineBreak + LineBreak + addQuestion();
    if (!askToAdd(program, text)) return std::nullopt;
    return entryOf(program, won.name, won);
}

// Tells the result and asks whether to enter it; nothing when the answer is No.
std::optional<HighScoreEntry> tellResult(Program& program)
{
    // An end reason not listed here tells nothing and enters nothing.
    switch (program.game->endReason) {
    case 11: return endTraining(program);
    case 21:
    case 22:
    case ScorelessEndReason: return endClassic(program);
    case 31: return endDuplicate(program);
    default: return std::nullopt;
    }
}

}  // namespace

void endGame(Program& program)
{
    GameState& game = *program.game;
    program.display.setEnabled(GameCommand::RemainingLetters, false);
    // Ending the game counts as a change to it, so the game is marked as unsaved.
    game.unsavedChanges = true;
    // The windows show the ending (the last racks, no more hints) before its boxes come up.
    refreshView(program);
    // Recorded before any question, so that the record does not wait on the player.
    recordGameInStatistics(program);
    // The questions and the file writes both run trapped, so a failure among them still lets the
    // code below mark the game over.
    runTrapped(program, EndLocation, [&] {
        const std::optional<HighScoreEntry> entry = tellResult(program);
        if (!entry) return;
        // The score is written to the mode's file first. noteHighScore runs only if that write
        // succeeded, and a failure of either step gives one file access error.
        if (!addHighScore(program.directory, game.mode, *entry) || !noteHighScore(program, game.mode, *entry))
            reportError(program, PathFileAccessError, EndLocation);
    });
    // Set after the trapped part, whether it finished, failed or the answer was No.
    game.gameOver = true;
    // The turn counted on while the result was read; a finished game shows no turn time.
    program.display.turnClock = shownTurnTime(game);
    refreshView(program);
}

}  // namespace vorbix
