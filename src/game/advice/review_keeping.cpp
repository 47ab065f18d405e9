/*
 * Keeps a game's turns to review in a review file beside each saved game and reads them back.
 * keepReviewOfSavedGame turns each TurnToReview into a KeptTurn of board and rack text and writes
 * them with the last play's squares. restoreReviewOfOpenedGame reads them into Program for an
 * opened game. keptTurnsOf reads them for analysis without touching Program. When nothing usable
 * was kept, the review starts at the opened turn, with the reason as its note.
 */
#include "game/advice/review_keeping.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>

#include "game/advice/game_review.h"
#include "game/program/error_report.h"
#include "game/program/program.h"
#include "game/turns/play_made.h"
#include "model/error_code.h"
#include "storage/review_file.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

QString reviewFilePath(const Program& program) { return dataFilePath(program.directory, ReviewFileName); }

// The board as the file keeps it: rows joined by "/", "." an empty square, a blank's letter in lower case.
QByteArray boardText(const engine::Position& position)
{
    QByteArray text;
    for (int row = 0; row < BoardSize; ++row) {
        if (row > 0) text += '/';
        for (int column = 0; column < BoardSize; ++column) {
            const int square = squareAt(row, column);
            const char letter = position.letters[square];
            // For example, a row holding Q, then a blank played as U, then empty squares starts
            // "Qu..".
            text += !letter ? '.' : position.blanks[square] ? static_cast<char>(std::tolower(letter)) : letter;
        }
    }
    return text;
}

QByteArray rackLetters(const engine::Position& position)
{
    QByteArray letters;
    // Each letter is repeated as often as the rack holds it, in letter order, followed by one '?'
    // per blank: two E, one R and a blank give "EER?".
    for (int code = 0; code < engine::BlankIndex; ++code) letters += QByteArray(position.rack[code], char('A' + code));
    return letters + QByteArray(position.rack[engine::BlankIndex], '?');
}

KeptTurn keptTurnOf(const TurnToReview& turn)
{
    std::vector<KeptTile> laid;
    if (turn.play)
        for (const engine::Placement& tile : engine::placementsOf(*turn.play))
            laid.push_back({tile.square, tile.blank ? static_cast<char>(std::tolower(tile.letter)) : tile.letter});
    return {turn.turn, turn.name, boardText(turn.position), rackLetters(turn.position), turn.bag, laid, turn.traded,
            turn.points, turn.challenged};
}

// None when the kept turn is no position the game could have had.
std::optional<TurnToReview> turnOf(const KeptTurn& kept)
{
    const std::optional<engine::Position> position =
        engine::parsePosition(kept.board.toStdString(), kept.rack.toStdString());
    // A board or rack that does not parse makes the whole turn unusable.
    if (!position) return std::nullopt;
    TurnToReview turn{kept.turn, kept.name, *position, kept.bag, std::nullopt, kept.traded, kept.points, kept.challenged};
    if (kept.laid.empty()) return turn;
    std::vector<engine::Placement> laid;
    for (const KeptTile& tile : kept.laid) {
        // Lower case marks a blank; the letter is stored in upper case, as the other placements
        // have it.
        const bool blank = std::islower(static_cast<unsigned char>(tile.letter));
        laid.push_back({tile.square, static_cast<char>(std::toupper(tile.letter)), blank});
    }
    turn.play = playMade(*position, laid);
    // Tiles that playMade cannot turn into a play on this position mark the kept turn as damaged.
    if (!turn.play) return std::nullopt;
    return turn;
}

std::optional<std::vector<TurnToReview>> turnsOf(const KeptReview& review)
{
    std::vector<TurnToReview> turns;
    for (const KeptTurn& kept : review.turns) {
        std::optional<TurnToReview> turn = turnOf(kept);
        // One turn that cannot be read makes the whole list fail, and the callers then start the
        // review at the opening.
        if (!turn) return std::nullopt;
        turns.push_back(std::move(*turn));
    }
    return turns;
}

// The squares of the last play that hold a tile of the opened game.
std::vector<int> framedSquares(const GameState& game, const std::vector<int>& lastPlay)
{
    std::vector<int> squares;
    std::copy_if(lastPlay.begin(), lastPlay.end(), std::back_inserter(squares),
                 [&game](int square) { return tileOnSquare(game, square) != NoTile; });
    return squares;
}

void startAtOpening(Program& program, const QString& reason)
{
    const GameState& game = *program.game;
    // A game opened before its first turn misses nothing.
    if (!game.history.isEmpty()) program.reviewOpening = ReviewOpening{game.turnNumber, reason};
}

}  // namespace

void keepReviewOfSavedGame(Program& program, const QByteArray& savedGame)
{
    KeptReview review;
    // fromTurn carries the opening forward, so a game reviewed from a later turn keeps that start
    // across saves.
    if (program.reviewOpening) review.fromTurn = program.reviewOpening->turn;
    for (const TurnToReview& turn : program.turnsToReview) review.turns.push_back(keptTurnOf(turn));
    review.lastPlay = program.display.lastPlay;
    if (keepReview(reviewFilePath(program), savedGame, review)) return;
    // A failed write is reported with PathFileAccessError and a note that later runs will review
    // from the opening; the function returns either way.
    reportError(program, PathFileAccessError, QStringLiteral("114"),
                ReviewFileName + QCoreApplication::translate(
                                     "GameReview", " cannot be written: later runs will review the game from its opening"));
}

void restoreReviewOfOpenedGame(Program& program, const QByteArray& savedGame)
{
    // All review state is cleared first, so nothing from the previous game survives a failed read.
    program.turnsToReview.clear();
    program.playedTurns.clear();
    program.playedTurnsKnown = false;
    program.reviewOpening.reset();
    const std::variant<KeptReview, QString> kept = readKeptReview(reviewFilePath(program), savedGame);
    if (const QString* reason = std::get_if<QString>(&kept)) {
        startAtOpening(program, *reason);
        return;
    }
    const KeptReview& review = std::get<KeptReview>(kept);
    std::optional<std::vector<TurnToReview>> turns = turnsOf(review);
    if (!turns) {
        startAtOpening(program, QCoreApplication::translate("GameReview", "the turns kept for this file are damaged"));
        return;
    }
    program.turnsToReview = std::move(*turns);
    // A kept start turn means the turns before it were never kept, and that reason becomes the
    // opening note.
    if (review.fromTurn)
        program.reviewOpening = ReviewOpening{
            *review.fromTurn,
            QCoreApplication::translate("GameReview", "no turn before it was kept for the file it was opened from")};
    program.display.lastPlay = framedSquares(*program.game, review.lastPlay);
}

std::variant<std::vector<TurnToReview>, QString> keptTurnsOf(Program& program, const QByteArray& savedGame)
{
    const std::variant<KeptReview, QString> kept = readKeptReview(reviewFilePath(program), savedGame);
    // Reads the same way as restoreReviewOfOpenedGame, but returns a reason instead of turning it
    // into an opening note, and leaves Program's review state alone.
    if (const QString* reason = std::get_if<QString>(&kept)) return *reason;
    std::optional<std::vector<TurnToReview>> turns = turnsOf(std::get<KeptReview>(kept));
    if (!turns) return QCoreApplication::translate("GameReview", "the turns kept for this file are damaged");
    return std::move(*turns);
}

}  // namespace vorbix
