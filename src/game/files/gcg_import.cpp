/*
 * Opens a GCG file in place of the game in progress, either whole or, for Training, from the start
 * of one of its turns. readFile parses the file and replayFile replays it out of sight. Each shows
 * its failure in an error box and returns nothing, so the game in progress stays untouched until
 * putInPlace swaps in the replayed game, its played turns, review turns and display. The dialog
 * entry points hold the computer's turn, offer to save unsaved changes and ask for a file; the
 * functions ending in From do the same work without dialogs.
 */
#include "game/files/gcg_import.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

#include "game/files/gcg_export.h"
#include "game/files/gcg_replay.h"
#include "game/files/history.h"
#include "game/files/saved_games.h"
#include "game/program/game_opening.h"
#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "game/turns/game_clock.h"
#include "game/turns/take_back.h"
#include "game/views/view_updates.h"
#include "game/words/word_graphs.h"
#include "model/line_break.h"
#include "platform/platform.h"

namespace vorbix {

namespace {

void tell(Program& program, const QString& text, MessageIcon icon)
{
    program.platform.showMessage({text, QStringLiteral("Vorbix"), icon, MessageButtons::Ok});
}

void refuse(Program& program, const QString& path, const GcgFailure& failure)
{
    const QString file = QFileInfo(path).fileName();
    const QString where =
        failure.line > 0
            ? QCoreApplication::translate("GcgImport", "%1 cannot be opened: line %2: %3.").arg(file).arg(failure.line)
            : QCoreApplication::translate("GcgImport", "%1 cannot be opened: %2.").arg(file);
    tell(program, where.arg(failure.reason), MessageIcon::Error);
}

// The game of the file replayed whole or up to a line, or nothing once the refusal is told.
std::optional<ReplayedGame> replayFile(Program& program, const QString& path, const GcgGame& gcg, int untilLine)
{
    auto replayed = replayGcg(program, gcg, untilLine);
    // The failure is shown here, so callers only test for an empty result.
    if (const GcgFailure* failure = std::get_if<GcgFailure>(&replayed)) {
        refuse(program, path, *failure);
        return std::nullopt;
    }
    return std::move(std::get<ReplayedGame>(replayed));
}

std::optional<GcgGame> readFile(Program& program, const QString& path)
{
    // Parses the file; as in replayFile, a failure is shown with its line and nothing is returned.
    auto read = readGcg(path);
    if (const GcgFailure* failure = std::get_if<GcgFailure>(&read)) {
        refuse(program, path, *failure);
        return std::nullopt;
    }
    return std::move(std::get<GcgGame>(read));
}

// The replayed game takes the main window's place, as an opened saved game does.
void putInPlace(Program& program, ReplayedGame replayed, const QString& path)
{
    // Copied before the game is moved out of replayed. The game's own list is then emptied and
    // each line added back through addHistoryLine after clearHistory, so the program's history
    // holds these lines alone.
    const QStringList history = replayed.game.history;
    clearHistory(program);
    program.game = std::move(replayed.game);
    program.game->history.clear();
    program.game->historyCount = 0;
    for (const QString& line : history) addHistoryLine(program, line);
    // Marked unsaved, so askToSave offers to save the imported game before anything replaces it.
    program.game->unsavedChanges = true;
    program.playedTurns = std::move(replayed.played);
    program.playedTurnsKnown = true;
    program.turnsToReview = std::move(replayed.review);
    program.reviewOpening.reset();
    program.display = std::move(replayed.display);
    // The mode's caption and the file name without its last extension: "my.game.gcg" gives the
    // caption plus " - my.game".
    program.display.caption =
        captionOf(program.game->mode) + QStringLiteral(" - ") + QFileInfo(path).completeBaseName();
    program.display.setEnabled(GameCommand::SaveGame, true);
    program.display.lastPlay.clear();
    // Slot 0 is left empty; slots 1 and 2 hold each player's rack text.
    program.display.rackLetters = {QString(), rackText(*program.game, 1), rackText(*program.game, 2)};
    startTurnClockLater(program);
    startTakeBacksHere(program);
    refreshView(program);
    // The word graph is readied and a computer turn started only when a computer player is set, so
    // a replayed Classic game that stops on the computer's turn can go on.
    if (program.game->computer[ComputerPlayer]) {
        readyWordGraph(program);
        startComputerTurnIfDue(program);
    }
}

// The line of the file's turn of that number, counting a play and its withdrawal as one turn; 0 past the last.
int lineOfTurn(const GcgGame& gcg, int turn)
{
    int count = 0;
    for (const GcgTurn& line : gcg.turns)
        if (line.kind != GcgTurn::Kind::Withdrawn && line.kind != GcgTurn::Kind::EndRack && ++count == turn)
            return line.line;
    return 0;
}

// The position at the start of the turn, the mover's rack as the file gives it, as player 1's of a Training game.
GameState trainingGameFrom(const GameState& played, const GcgTurn& start)
{
    // The mover becomes the only player, with leader 1; board tiles are copied tile for tile along
    // with the square map. When the turn's line gives no rack, the mover's tiles keep their slots
    // on rack 1. Otherwise each letter of the file's rack is drawn from the new game's bag as the
    // first tile with that letter, and a letter the bag lacks is skipped.
    const int rack = rackOfCurrentPlayer(played);
    GameState game = newGameState(GameMode::Training, playerOf(played, played.currentPlayer).name, QString(), 1);
    for (int tile = 1; tile <= TileCount; ++tile) {
        const TileState& state = played.tiles[tile];
        if (state.location.place == Place::OnBoard) game.tiles[tile] = state;
        if (state.location.place == Place::OnBoard) game.squareTile[state.location.square] = tile;
        if (state.location.place == Place::OnRack && state.location.rack == rack && start.rack.isEmpty())
            moveToSlot(game, tile, 1, state.location.slot);
    }
    for (QChar letter : start.rack)
        for (int tile = 1; tile <= TileCount; ++tile)
            if (inBag(game, tile) && QChar::fromLatin1(TileTable[tile].letter) == letter) {
                moveToSlot(game, tile, 1, firstFreeSlot(game, 1));
                break;
            }
    game.squareMark = played.squareMark;
    game.firstTurnDone = played.firstTurnDone;
    return game;
}

bool askToSave(Program& program)
{
    // No unsaved changes, or No, goes on; Cancel stops; Yes goes on only if the save succeeds.
    if (!program.game->unsavedChanges) return true;
    const MessageAnswer answer =
        program.platform.showMessage({QCoreApplication::translate("SavedGames", "Do you want to save ?"),
                                      QStringLiteral("Vorbix"), MessageIcon::Question, MessageButtons::YesNoCancel});
    if (answer == MessageAnswer::Cancel) return false;
    return answer != MessageAnswer::Yes || saveGame(program);
}

std::optional<QString> chooseFile(Program& program)
{
    const std::optional<ChosenFile> file = program.platform.chooseFileToOpen(
        {QCoreApplication::translate("GcgImport", "Open GCG"), program.startDirectory, QString(), GcgFilter});
    // A cancelled dialog leaves startDirectory as it was; a chosen file makes its folder the next
    // dialog's start.
    if (!file) return std::nullopt;
    program.startDirectory = QFileInfo(file->path).absolutePath();
    return file->path;
}

}  // namespace

bool importGameFrom(Program& program, const QString& path)
{
    const std::optional<GcgGame> gcg = readFile(program, path);
    if (!gcg) return false;
    // A line limit of 0 replays every turn line.
    std::optional<ReplayedGame> replayed = replayFile(program, path, *gcg, 0);
    if (!replayed) return false;
    putInPlace(program, std::move(*replayed), path);
    return true;
}

bool continueInTrainingFrom(Program& program, const QString& path, int turn)
{
    const std::optional<GcgGame> gcg = readFile(program, path);
    if (!gcg) return false;
    const int line = lineOfTurn(*gcg, turn);
    // Turn numbers below 1 and numbers past the file's last turn are refused with one message; a
    // file with 4 turns refuses turn 5.
    if (turn < 1 || line == 0) {
        tell(program, QCoreApplication::translate("GcgImport", "The file has no turn %1.").arg(turn),
             MessageIcon::Error);
        return false;
    }
    // Up to the line before the turn; its own rack is laid out by replaying it no further than its rack.
    std::optional<ReplayedGame> replayed = replayFile(program, path, *gcg, line - 1);
    if (!replayed) return false;
    // The find always succeeds, since line was taken from one of these turns.
    const GcgTurn& start =
        *std::find_if(gcg->turns.begin(), gcg->turns.end(), [line](const GcgTurn& t) { return t.line == line; });
    // Only the game comes from the replay; played turns and review turns start empty, and the
    // display keeps just the flags set below, with trades allowed only if the replay allowed them
    // at that point.
    ReplayedGame training{trainingGameFrom(replayed->game, start), {}, {}, {}};
    training.display.setEnabled(GameCommand::TradeLetters, replayed->display.isEnabled(GameCommand::TradeLetters));
    training.display.setEnabled(GameCommand::RemainingLetters, true);
    training.display.rackShown[1] = true;
    putInPlace(program, std::move(training), path);
    // The turns before are the file's, not this game's.
    program.playedTurnsKnown = false;
    // Shown by the review as where this game's turns begin.
    program.reviewOpening = ReviewOpening{1, QCoreApplication::translate("GcgImport", "it goes on from turn %1 of %2")
                                                 .arg(turn)
                                                 .arg(QFileInfo(path).fileName())};
    return true;
}

void importGame(Program& program)
{
    // Held for the whole function, across the save question and the file dialog.
    const ComputerTurnHold hold(program);
    if (!askToSave(program)) return;
    if (const std::optional<QString> path = chooseFile(program)) importGameFrom(program, *path);
    moveFocusToSink(program);
}

void continueGcgInTraining(Program& program)
{
    const ComputerTurnHold hold(program);
    if (!askToSave(program)) return;
    const std::optional<QString> path = chooseFile(program);
    if (!path) return;
    const QString answer = program.platform.askText(
        {QCoreApplication::translate("GcgImport", "From which turn of the file does the game go on in Training?"),
         QStringLiteral("Vorbix"), QStringLiteral("1"), std::nullopt});
    bool number = false;
    const int turn = answer.trimmed().toInt(&number);
    // An empty answer does nothing. Text that is not a number passes turn 0, which
    // continueInTrainingFrom refuses with "The file has no turn 0."
    if (!answer.isEmpty()) continueInTrainingFrom(program, *path, number ? turn : 0);
    moveFocusToSink(program);
}

}  // namespace vorbix
