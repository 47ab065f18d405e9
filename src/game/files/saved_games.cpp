/*
 * Saves, opens and deletes game files and hands a chosen file to the system to show. A save
 * proposes a name, writes the lines of a SavedGame built from the state, and then records in the
 * program's own settings, keyed by the written bytes, the computer's level, whether the game was
 * helped and the review. An open first offers to save unsaved changes, then reads, parses and
 * checks the file before replaceGame rebuilds the state, history, display and review and shows a
 * summary. Failures go to reportError with code 114 for a save, 116 for an open and 115 for a
 * delete. The entry points hold the computer's turn while they run.
 */
#include "game/files/file_extension.h"
#include "game/files/saved_games.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "game/advice/review_keeping.h"
#include "game/files/history.h"
#include "game/program/error_trap.h"
#include "game/program/game_opening.h"
#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "game/turns/fill_racks.h"
#include "game/turns/game_clock.h"
#include "game/turns/take_back.h"
#include "game/turns/tile_positions.h"
#include "game/views/view_updates.h"
#include "game/words/leave_values.h"
#include "model/average.h"
#include "model/line_break.h"
#include "platform/platform.h"
#include "storage/own_settings.h"
#include "storage/saved_game_file.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

// Used when a file's text or its tile layout cannot be read as a game, with the parser's reason.
inline constexpr ErrorCode TypeMismatch{13, QT_TRANSLATE_NOOP("ErrorCode", "Type mismatch")};
const QString Vorbix = QStringLiteral("Vorbix");

// Becomes program.startDirectory, so the next dialog opens in the folder of the last file chosen.
QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// The file's title without its four-character extension.
QString gameTitle(const ChosenFile& file) { return file.title.left(file.title.size() - 4); }

// Every dialog here uses SavedGameFilter and starts in program.startDirectory.
FileDialog dialog(const Program& program, const QString& title, const QString& proposed = QString())
{
    return {title, program.startDirectory, proposed, SavedGameFilter};
}

// A save without a file yet proposes "Game  N" and marks the caption "GameN".
QString proposedName(Program& program)
{
    GameDisplay& display = program.display;
    const QString modeCaption = captionOf(program.game->mode);
    // A titled caption is "M - title" for a mode caption "M"; skipping its size plus the three
    // characters of " - " gives the title, for example "Foo" from "M - Foo".
    if (display.caption != modeCaption) return display.caption.mid(modeCaption.size() + 3);
    // The number rises only while the caption has no title; once it reads "M - Game1", the next
    // save proposes "Game1".
    ++display.defaultGameNumber;
    display.caption =
        modeCaption + QCoreApplication::translate("SavedGames", " - Game") + QString::number(display.defaultGameNumber);
    return QCoreApplication::translate("SavedGames", "Game  ") + QString::number(display.defaultGameNumber);
}

// The averages shown are all made by formatAverage, so each reads back whole.
double shownAverage(const QString& shown) { return averageValue(shown).value_or(0); }

SavedGame savedGameOf(const Program& program)
{
    const GameState& game = *program.game;
    SavedGame saved;
    saved.gameOver = game.gameOver;
    // Every tile from 1 to TileCount is saved by position, and the letters of blanks 101 and 102
    // are saved separately.
    for (int tile = 1; tile <= TileCount; ++tile) saved.positions[tile] = positionOf(game, tile);
    saved.turnNumber = game.turnNumber;
    saved.leaderName = game.leaderName;
    // The current player is written into two fields of the file.
    saved.currentPlayer = saved.currentPlayerAgain = game.currentPlayer;
    saved.mode = static_cast<int>(game.mode);
    saved.name1 = game.player1.name;
    saved.name2 = game.player2.name;
    saved.turnsCounted1 = game.player1.turnsCounted;
    saved.turnsCounted2 = game.player2.turnsCounted;
    saved.gameTime = game.gameTime;
    saved.score1 = game.player1.score;
    saved.score2 = game.player2.score;
    saved.gameTotal = game.gameTotal;
    saved.rackLetters1 = program.display.rackLetters[1];
    saved.rackLetters2 = program.display.rackLetters[2];
    // Averages are saved as numbers read back from their shown text, 0 when that text does not
    // parse.
    saved.average1 = shownAverage(game.player1.average);
    saved.average2 = shownAverage(game.player2.average);
    saved.gameAverage = shownAverage(game.gameAverage);
    saved.blank101 = game.tiles[101].assignedLetter;
    saved.blank102 = game.tiles[102].assignedLetter;
    saved.history = game.history;
    return saved;
}

void restoreRecords(GameState& game, const SavedGame& saved, std::optional<SavedGameComputer> computer)
{
    game.gameOver = saved.gameOver;
    // The opened game's ending, if any, is in gameOver; the reason an earlier game ended is not its own.
    game.endReason = 0;
    game.mode = static_cast<GameMode>(saved.mode);
    game.computer = {};
    game.scorelessTurns = 0;
    // A computer level is restored only in Classic, and only when the own settings remembered one
    // for this file.
    if (game.mode == GameMode::Classic && computer) {
        game.computer[ComputerPlayer] = computer->level;
        game.scorelessTurns = computer->scorelessTurns;
    }
    game.turnNumber = static_cast<std::int16_t>(saved.turnNumber);
    game.leaderName = saved.leaderName;
    // Only Classic takes the saved player to move; every other mode starts with player 1.
    game.currentPlayer = game.mode == GameMode::Classic ? saved.currentPlayerAgain : 1;
    game.player1 = {saved.name1, saved.score1, formatAverage(saved.average1), saved.turnsCounted1};
    game.player2 = {saved.name2, saved.score2, formatAverage(saved.average2), saved.turnsCounted2};
    game.gameTotal = saved.gameTotal;
    game.gameAverage = formatAverage(saved.gameAverage);
    game.gameTime = saved.gameTime;
    // The turn clock starts from zero while the game clock keeps the saved time.
    game.turnSeconds = game.turnMinutes = game.turnHours = 0;
    game.unsavedChanges = false;
}

int tilesOnBoard(const GameState& game)
{
    int count = 0;
    // Counts the squares that hold a tile.
    for (int square = 1; square <= SquareCount; ++square) count += tileOnSquare(game, square) != NoTile;
    return count;
}

QString fileDate(Program& program, const QString& path)
{
    const std::optional<QDateTime> time = program.platform.fileTime(path);
    // Empty when the platform gives no time for the file.
    return time ? time->toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString fileTimeOfDay(Program& program, const QString& path)
{
    const std::optional<QDateTime> time = program.platform.fileTime(path);
    return time ? time->toString(QStringLiteral("HH:mm:ss")) : QString();
}

void restoreDisplay(Program& program, const SavedGame& saved, const ChosenFile& file)
{
    GameState& game = *program.game;
    GameDisplay& display = program.display;
    display.infoLine.clear();
    // A finished game shows when its file was written.
    if (game.gameOver)
        display.infoLine = LineBreak + QCoreApplication::translate("SavedGames", "Registered the") + LineBreak +
                           fileDate(program, file.path) + QCoreApplication::translate("SavedGames", "  at  ") +
                           fileTimeOfDay(program, file.path);
    display.tileMark.fill(SquareKind::Plain);
    // The saved game does not tell which tiles its last turn laid: the kept review does.
    display.lastPlay.clear();
    display.laidOrder.clear();
    display.rackLetters = {QString(), saved.rackLetters1, saved.rackLetters2};
    // The opened game's time shows at once, also for a finished game, whose clock no longer ticks.
    display.gameClock = game.gameTime;
    display.caption = captionOf(game.mode) + QStringLiteral(" - ") + gameTitle(file);
    display.setEnabled(GameCommand::RemainingLetters, true);
    const int onBoard = tilesOnBoard(game);
    // Trading is allowed only below a count of tiles on the board: 96 in Training, 89 in Classic,
    // and never in Duplicate.
    display.setEnabled(GameCommand::TradeLetters, (game.mode == GameMode::Training && onBoard < 96) ||
                                                      (game.mode == GameMode::Classic && onBoard < 89));
    display.setEnabled(GameCommand::SkipTurn, false);
    display.setEnabled(GameCommand::ReturnTiles, false);
    display.setEnabled(GameCommand::SaveGame, false);
    showRackOfCurrentPlayer(program);
    // An unfinished Classic game replaces the info line with whose turn it is.
    if (game.mode == GameMode::Classic && !game.gameOver)
        display.infoLine =
            LineBreak +
            QCoreApplication::translate("SavedGames", "%1 play.").arg(playerOf(game, game.currentPlayer).name);
}

QString summary(Program& program, const ChosenFile& file)
{
    const GameState& game = *program.game;
    const QString title = gameTitle(file).toUpper();
    const QString saved = QCoreApplication::translate("SavedGames", "Saved on the  %1  at  %2.")
                              .arg(fileDate(program, file.path), fileTimeOfDay(program, file.path));
    const QString gap = LineBreak + LineBreak;
    switch (game.mode) {
    case GameMode::Training:
        return QString(6, QLatin1Char(' ')) + title + gap +
               QCoreApplication::translate("SavedGames", "Worvane game, classic mode for one player.      ") +
               LineBreak + saved + gap +
               QCoreApplication::translate("SavedGames", "Part begun by %1.").arg(game.player1.name);
    case GameMode::Classic:
        return QString(6, QLatin1Char(' ')) + title + gap +
               QCoreApplication::translate("SavedGames", "Worvane game, classic mode for two players.      ") +
               LineBreak + saved + gap +
               QCoreApplication::translate("SavedGames", "Part begun by %1 and %2.")
                   .arg(game.player1.name, game.player2.name) +
               gap +
               QCoreApplication::translate("SavedGames", "%1's turn.").arg(playerOf(game, game.currentPlayer).name);
    // Duplicate leaves the switch and takes the summary after it.
    case GameMode::Duplicate: break;
    }
    return QString(6, QLatin1Char(' ')) + title + gap +
           QCoreApplication::translate("SavedGames", "Worvane game, duplicate mode for two players.") + LineBreak +
           saved + gap +
           QCoreApplication::translate("SavedGames", "Part begun by %1 and %2.")
               .arg(game.player1.name, game.player2.name);
}

void replaceGame(Program& program, const SavedGame& saved, const PlacedTiles& placed,
                 std::optional<SavedGameComputer> computer, const ChosenFile& file, const QByteArray& bytes)
{
    // Cleared first, so the count that addHistoryLine raises starts again from zero for the opened
    // game.
    clearHistory(program);
    GameState& game = *program.game;
    layTiles(game, saved, placed);
    // Records come before the display and summary, which read the mode, the ending and the player
    // to move.
    restoreRecords(game, saved, computer);
    for (const QString& line : saved.history) addHistoryLine(program, line);
    restoreDisplay(program, saved, file);
    // The kept review for these exact bytes, if any, supplies what the file lacks, such as the
    // last play's tiles.
    restoreReviewOfOpenedGame(program, bytes);
    startTurnClockLater(program);
    startTakeBacksHere(program);
    refreshView(program);
    program.platform.showMessage({summary(program, file), Vorbix, MessageIcon::Information, MessageButtons::Ok});
}

// The game as it stands when an open is cancelled or refused.
void keepGame(Program& program)
{
    // Also runs after a successful open, leaving the freshly opened game marked unchanged with
    // saving disabled.
    program.display.setEnabled(GameCommand::ReturnTiles, false);
    program.display.setEnabled(GameCommand::SaveGame, false);
    program.game->unsavedChanges = false;
    refreshView(program);
    moveFocusToSink(program);
}

QString ownSettingsPath(const Program& program) { return dataFilePath(program.directory, OwnSettingsFileName); }

// The file stays as a two-person game's; the program's own settings tell that it is against the computer.
void rememberComputer(Program& program, const QByteArray& savedGame)
{
    const GameState& game = *program.game;
    const std::optional<ComputerLevel> computer = game.computer[ComputerPlayer];
    // Nothing is stored when no computer plays; only a failed write is reported.
    if (!computer || rememberSavedGameComputer(ownSettingsPath(program), savedGame, {*computer, game.scorelessTurns}))
        return;
    reportError(program, PathFileAccessError, QStringLiteral("114"),
                OwnSettingsFileName +
                    QCoreApplication::translate(
                        "SavedGames", " cannot be written: later runs will open the game saved as one of two players"));
}

// The saved file stays as it was; the program's own settings tell that the game was helped.
void rememberHelp(Program& program, const QByteArray& savedGame)
{
    // Nothing is stored for a game never helped.
    if (!program.game->helped || rememberSavedGameHelped(ownSettingsPath(program), savedGame)) return;
    reportError(program, PathFileAccessError, QStringLiteral("114"),
                OwnSettingsFileName +
                    QCoreApplication::translate(
                        "SavedGames", " cannot be written: later runs will open the game saved as one never helped"));
}

bool writeGame(Program& program)
{
    // saveCancelled ends true only when the player cancels the dialog.
    program.display.saveCancelled = false;
    const QString proposed = proposedName(program);
    refreshView(program);
    const std::optional<ChosenFile> chosen = program.platform.chooseFileToSave(
        dialog(program, QCoreApplication::translate("SavedGames", "Save as ..."), proposed));
    if (!chosen) {
        program.display.saveCancelled = true;
        moveFocusToSink(program);
        return false;
    }
    // gameTitle drops four characters, which matches this extension.
    const ChosenFile file = withExtension(*chosen, QLatin1String(".par"));
    program.startDirectory = folderOf(file.path);
    const QByteArray bytes = textBytes(savedGameLines(savedGameOf(program)));
    // A failed write leaves the caption, the save command and unsavedChanges as they were, and
    // returns false.
    if (!replaceFile(file.path, bytes)) {
        reportError(program, PathFileAccessError, QStringLiteral("114"));
        return false;
    }
    // The notes are keyed by the bytes just written, so they apply only to this exact file.
    rememberComputer(program, bytes);
    rememberHelp(program, bytes);
    keepReviewOfSavedGame(program, bytes);
    program.display.setEnabled(GameCommand::SaveGame, false);
    program.display.caption = captionOf(program.game->mode) + QStringLiteral(" - ") + gameTitle(file);
    program.game->unsavedChanges = false;
    refreshView(program);
    moveFocusToSink(program);
    return true;
}

void openFile(Program& program)
{
    if (program.game->unsavedChanges) {
        const MessageAnswer answer =
            program.platform.showMessage({QCoreApplication::translate("SavedGames", "Do you want to save ?"), Vorbix,
                                          MessageIcon::Question, MessageButtons::YesNoCancel});
        // Cancel leaves everything as it stands, without opening a dialog.
        if (answer == MessageAnswer::Cancel) {
            moveFocusToSink(program);
            return;
        }
        // A save that failed or was cancelled keeps the game in progress: it is in no file.
        if (answer == MessageAnswer::Yes && !saveGame(program)) return;
    }
    const std::optional<ChosenFile> file = program.platform.chooseFileToOpen(
        dialog(program, QCoreApplication::translate("SavedGames", "Open saved game ...")));
    if (!file) {
        keepGame(program);
        return;
    }
    program.startDirectory = folderOf(file->path);
    const std::optional<QByteArray> bytes = readFileBytes(file->path);
    if (!bytes) {
        // The error is FileNotFound when the file is gone, PathFileAccessError when it exists but
        // cannot be read.
        reportError(program, QFileInfo::exists(file->path) ? PathFileAccessError : FileNotFound, QStringLiteral("116"));
        return;
    }
    // parseSavedGame yields either a SavedGame or a reason text.
    const auto parsed = parseSavedGame(splitTextLines(*bytes));
    const SavedGame* saved = std::get_if<SavedGame>(&parsed);
    if (!saved) {
        reportError(program, TypeMismatch, QStringLiteral("116"), std::get<QString>(parsed));
        return;
    }
    const auto placed = placedTiles(*saved);
    // A file that parses but whose tiles cannot be laid is refused the same way, and the current
    // game stays.
    if (const QString* reason = std::get_if<QString>(&placed)) {
        reportError(program, TypeMismatch, QStringLiteral("116"), *reason);
        return;
    }
    std::optional<SavedGameComputer> computer = savedGameComputer(ownSettingsPath(program), *bytes);
    // The remembered level is replaced by the one availableLevel gives for this program.
    if (computer) computer->level = availableLevel(program, computer->level);
    // Before the game is shown: a hint shown for the opened game marks it too.
    program.game->helped = savedGameHelped(ownSettingsPath(program), *bytes);
    replaceGame(program, *saved, std::get<0>(placed), computer, *file, *bytes);
    keepGame(program);
}

}  // namespace

bool saveGame(Program& program)
{
    // The hold lasts until the save returns, so no computer turn runs during the dialogs.
    const ComputerTurnHold hold(program);
    return writeGame(program);
}

void openGame(Program& program)
{
    const ComputerTurnHold hold(program);
    openFile(program);
}

void deleteSavedGame(Program& program)
{
    const std::optional<ChosenFile> file =
        program.platform.chooseFileToOpen(dialog(program, QCoreApplication::translate("SavedGames", "Delete game...")));
    if (!file) return;
    const MessageAnswer answer = program.platform.showMessage(
        {QCoreApplication::translate("SavedGames", "Delete ''") + file->title + QStringLiteral("'' ?"), Vorbix,
         MessageIcon::Error, MessageButtons::YesNo});
    // The file is removed only on Yes; when it still exists after a failed removal the error is
    // PermissionDenied, otherwise FileNotFound.
    if (answer == MessageAnswer::Yes && !QFile::remove(file->path))
        reportError(program, QFileInfo::exists(file->path) ? PermissionDenied : FileNotFound, QStringLiteral("115"));
    moveFocusToSink(program);
}

void showSavedGameAsText(Program& program)
{
    const std::optional<ChosenFile> file =
        program.platform.chooseFileToOpen(dialog(program, QCoreApplication::translate("SavedGames", "Load...")));
    // Only hands the chosen file to the system's program for it; the game is not changed.
    if (file) program.platform.openWithAssociatedProgram(file->path);
}

}  // namespace vorbix
