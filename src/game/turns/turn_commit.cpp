/*
 * Finishes a counted play. It checks the play's words against the word list, asks the player to
 * confirm the points, and then commits the turn. commitTurn keeps the turn for take-back and
 * captures it for the review before anything changes, locks the laid tiles, and credits the points
 * under the rule of the game's mode. It then asks for the refill, restarts the turn clock and
 * records the turn. The three mode rules share addMoveLine for the history line and the report of
 * the play. A play the computer is counting skips the confirmation, and its unknown words go to an
 * error report.
 */
#include "game/turns/turn_commit.h"

#include <QCoreApplication>

#include "dictionary/word_lookup.h"
#include "game/advice/play_comparison.h"
#include "game/files/history.h"
#include "game/program/error_trap.h"
#include "game/program/program.h"
#include "game/turns/fill_racks.h"
#include "game/turns/game_clock.h"
#include "game/turns/move_validation.h"
#include "game/turns/scoreless_end.h"
#include "game/turns/take_back.h"
#include "game/views/spoken_names.h"
#include "game/views/view_updates.h"
#include "model/average.h"
#include "model/line_break.h"
#include "model/player_names.h"
#include "model/turn_record.h"
#include "platform/platform.h"
#include "session/play_checks.h"
#include "session/turn_credit.h"
#include "session/word_scoring.h"

namespace vorbix {

namespace {

// When settings.wordChecking equals this value, unknownWords returns an empty list.
constexpr std::uint8_t CheckingCancelled = 2;
// Where a count of the computer's play is reported, as its other counts are.
const QString ComputerCountLocation = QStringLiteral("108");

void addMissing(const Program& program, const std::array<QString, BoardSize>& texts, QStringList& missing)
{
    // Texts shorter than two letters are never looked up, so single letters formed along a row or
    // column pass.
    for (const QString& text : texts)
        if (text.size() >= 2 && !isWordValid(program.wordList, text)) missing << text;
}

// The tiles of the turn become committed ones, and the play the board frames.
void lockBoardTiles(GameState& game, GameDisplay& display)
{
    display.cursorShown = false;
    display.lastPlay = lockLaidTiles(game);
}

void addMoveLine(Program& program, const WordScore& score, const Player& player)
{
    addHistoryLine(program, moveLine(*program.game, player, score.mainWord, score.points()));
    GameDisplay& display = program.display;
    display.playTold = playTold(*program.game, display.lastPlay, player.name, score.points());
    ++display.playsTold;
}

void trainingRule(Program& program, const WordScore& score)
{
    GameState& game = *program.game;
    Player& player = game.player1;
    player.score += score.points();
    // The average uses the turn number before it rises: 120 points at turn 4 give an average of
    // 30.
    player.average = formatAverage(static_cast<double>(player.score) / game.turnNumber);
    addMoveLine(program, score, player);
    ++game.turnNumber;
    program.display.infoLine.clear();
    game.firstTurnDone = true;
}

// One turn number covers a move of each player, beginning with the leader.
void classicRule(Program& program, const WordScore& score)
{
    GameState& game = *program.game;
    // A committed Classic play enables the SkipTurn command.
    program.display.setEnabled(GameCommand::SkipTurn, true);
    creditClassicPlay(game, score.points());
    addMoveLine(program, score, playerOf(game, game.currentPlayer));
    handOverTurn(program);
}

int chooseEarner(Program& program)
{
    const GameState& game = *program.game;
    const DialogChoice choice =
        program.platform.askGameDialog({GameDialogKind::ChooseEarner,
                                        QStringLiteral("Vorbix"),
                                        {QCoreApplication::translate("TurnCommit", "Who earn the points ?")},
                                        {playedName(game.player1.name), playedName(game.player2.name)}});
    // Any answer other than the first button, however the dialog closes, gives the points to
    // player 2.
    return choice == DialogChoice::First ? 1 : 2;
}

// Both players look at one rack; the player who found the play earns it, and
// every turn starts from a newly drawn rack.
void duplicateRule(Program& program, const WordScore& score)
{
    GameState& game = *program.game;
    game.firstTurnDone = true;
    Player& earner = playerOf(game, chooseEarner(program));
    earner.score += score.points();
    game.gameTotal = game.player1.score + game.player2.score;
    // The game average divides both scores by the turn number before it rises, so 150 at turn 3
    // gives 50; the earner's own average divides by the turns credited to that earner.
    game.gameAverage = formatAverage(static_cast<double>(game.gameTotal) / game.turnNumber);
    ++earner.turnsCounted;
    earner.average = formatAverage(static_cast<double>(earner.score) / earner.turnsCounted);
    addMoveLine(program, score, earner);
    program.display.infoLine =
        QCoreApplication::translate("TurnCommit", "%1 earns %2 points.", nullptr, qAbs(score.points()))
            .arg(earner.name, pointsColumn(score.points()));
    ++game.turnNumber;
    // The tiles still on rack 1 go back to the bag at its AfterDuplicateTurn place, so the refill
    // draws a whole new rack.
    for (int slot = 1; slot <= RackSize; ++slot)
        if (const int tile = tileInSlot(game, 1, slot); tile != NoTile)
            returnToBag(game, tile, BagPlace::AfterDuplicateTurn);
}

}  // namespace

QStringList unknownWords(const Program& program, const WordScore& score)
{
    QStringList missing;
    // An empty list lets every play through as if all its words were known.
    if (program.settings.wordChecking == CheckingCancelled) return missing;
    addMissing(program, score.rowWords, missing);
    addMissing(program, score.columnWords, missing);
    return missing;
}

bool warnUnknownWords(Program& program, const WordScore& score)
{
    const QStringList missing = unknownWords(program, score);
    if (missing.isEmpty()) return true;
    // The computer plays the words of the list in use: any other is a fault of the game, not the player's to read.
    if (program.computerTurn.counting) {
        reportError(
            program, InternalError, ComputerCountLocation,
            QCoreApplication::translate("TurnCommit", "The computer's play holds words missing from the word list: ") +
                missing.join(QStringLiteral(", ")) + QLatin1Char('.'));
        return false;
    }
    // The words counted: the translations agree with one word or several.
    const auto count = static_cast<int>(missing.size());
    // The count picks the plural form of both lines of the warning.
    QString text = QCoreApplication::translate("TurnCommit", "Invalid word !", nullptr, count) + LineBreak;
    for (const QString& word : missing) text += LineBreak + word;
    text += LineBreak + LineBreak +
            QCoreApplication::translate("TurnCommit", "is not in the dictionnary.        ", nullptr, count);
    program.platform.showMessage({text, QStringLiteral("Vorbix"), MessageIcon::Information, MessageButtons::Ok});
    return true;
}

bool confirmTurn(Program& program, int points)
{
    // The computer's count is never confirmed by a dialog.
    if (program.computerTurn.counting) return true;
    const DialogChoice choice = program.platform.askGameDialog(
        {GameDialogKind::ConfirmPoints,
         QStringLiteral("Vorbix"),
         {QCoreApplication::translate("TurnCommit", "This word makes you earn     "), QString::number(points),
          QCoreApplication::translate("TurnCommit", "points.", nullptr, qAbs(points)),
          QCoreApplication::translate("TurnCommit", "  Do you confirm ?")},
         {QCoreApplication::translate("TurnCommit", "YES"), QCoreApplication::translate("TurnCommit", "Cancel")}});
    if (choice == DialogChoice::First) return true;
    // On Cancel the count is undone and Save and Count are disabled until the play changes; the
    // busy state ends so that the window takes input again.
    undoCountMarks(*program.game);
    program.display.setEnabled(GameCommand::SaveGame, false);
    program.display.setEnabled(GameCommand::CountPoints, false);
    program.platform.setBusy(false);
    refreshView(program);
    return false;
}

void commitTurn(Program& program, const WordScore& score)
{
    // Runs first, while the snapshot taken at the turn's start is still current; the best play,
    // review entry and played turn below are likewise captured before tiles are locked and points
    // credited.
    keepTurnForTakeBack(program);
    const std::optional<QString> best = bestPlayBeforeCommit(program);
    std::optional<TurnToReview> review = turnAboutToBePlayed(*program.game);
    PlayedTurn played = turnBeingPlayed(*program.game);
    GameState& game = *program.game;
    // Player 2's score before the rule lets the Duplicate case below tell who earned the play.
    const int secondScoreBefore = game.player2.score;
    game.turnClockRunning = false;
    game.unsavedChanges = true;
    program.display.setEnabled(GameCommand::SaveGame, true);
    // Locking sets lastPlay, which addMoveLine reads in each mode rule, so it must come before the
    // switch.
    lockBoardTiles(game, program.display);
    switch (game.mode) {
    case GameMode::Training: trainingRule(program, score); break;
    case GameMode::Classic: classicRule(program, score); break;
    case GameMode::Duplicate: duplicateRule(program, score); break;
    }
    program.display.setEnabled(GameCommand::ReturnTiles, false);
    requestFillRacks(program);
    startTurnClockLater(program);
    program.display.setEnabled(GameCommand::CountPoints, false);
    program.platform.setBusy(false);
    tellHowThePlayCompared(program, best, score.points());
    if (review) recordTurnToReview(program, std::move(*review), TurnKind::Play, score.points());
    // In Duplicate the points went to the player who found the play.
    if (game.mode == GameMode::Duplicate) played.player = game.player2.score != secondScoreBefore ? 2 : 1;
    recordPlayedTurn(program, std::move(played), TurnKind::Play, score.points());
    refreshView(program);
}

void handOverTurn(Program& program)
{
    // The game-state overload does the handover and returns the next player's name.
    const QString& next = vorbix::handOverTurn(*program.game);
    program.display.infoLine = LineBreak + QCoreApplication::translate("TurnCommit", "%1 play.").arg(next);
}

}  // namespace vorbix
