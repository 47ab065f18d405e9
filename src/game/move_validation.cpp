/*
 * Checks and scores the tiles laid this turn when the player asks for a count. countPoints runs
 * countAndCommit trapped under code "108". The checks run in this order: the centre square for the
 * first word, one line without a gap, a word that scores, and a link to tiles laid before. Each
 * failed check shows a Refusal box, clears the marks, sets the info line, and turns the Count
 * button and the busy cursor off. A placement that passes still goes through the unknown-word
 * warning, the confirmation and the challenge before commitTurn. squareMark is shared state:
 * markNewTiles sets MarkNew, and undoCountMarks puts back the marks that hold between counts.
 */
#include "game/move_validation.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

#include "game/error_trap.h"
#include "game/fill_racks.h"
#include "game/game_clock.h"
#include "game/program.h"
#include "game/turn_commit.h"
#include "game/view_updates.h"
#include "game/word_challenge.h"
#include "game/word_scoring.h"
#include "model/line_break.h"
#include "platform/platform.h"

namespace vorbix {

namespace {

const QString CountLocation = QStringLiteral("108");
QString moveYourWord() { return QCoreApplication::translate("MoveValidation", "Move your word."); }
QString oneLetterOnCentre()
{
    return QCoreApplication::translate("MoveValidation",
                                       "Move the letters of the word so that one letter is on the central square.");
}

// text and title go into the message box with icon; infoLine replaces the status line once the box
// is closed.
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
    program.display.setEnabled(GameCommand::CountPoints, false);
    program.platform.setBusy(false);
    refreshView(program);
}

// The box comes first. Marks are cleared before the info line is set and the count is ended, so
// the board shows no count marks afterwards.
void refuse(Program& program, const Refusal& refusal)
{
    program.platform.showMessage({refusal.text, refusal.title, refusal.icon, MessageButtons::Ok});
    undoCountMarks(*program.game);
    program.display.infoLine = refusal.infoLine;
    endCount(program);
}

// A locked tile anywhere on the board means a word was committed earlier. A board without one
// makes the current word the first of the game.
bool lockedTileOnBoard(const GameState& game)
{
    for (int square = 1; square <= SquareCount; ++square)
        if (const int tile = tileOnSquare(game, square); tile != NoTile && game.tiles[tile].locked) return true;
    return false;
}

// The squares of the tiles laid this turn, in increasing tile order, marked MarkNew.
std::vector<int> markNewTiles(GameState& game)
{
    std::vector<int> squares;
    // Tiles on the board that are not locked are the ones laid this turn. They come in tile order,
    // not square order, which is why the gap check looks for the smallest and largest square.
    for (int tile = 1; tile <= TileCount; ++tile) {
        const TileState& state = game.tiles[tile];
        if (state.location.place != Place::OnBoard || state.locked) continue;
        squares.push_back(state.location.square);
        game.squareMark[state.location.square] = MarkNew;
    }
    return squares;
}

// One row or one column, with a tile on every square from the first new tile to the last.
bool inOneLineWithoutGap(const GameState& game, const std::vector<int>& squares)
{
    // An empty list passes here; scoring then finds no word, and the noWord refusal follows.
    if (squares.empty()) return true;
    const auto sameAs = [&](auto coordinate) {
        return std::all_of(squares.begin(), squares.end(),
                           [&](int s) { return coordinate(s) == coordinate(squares.front()); });
    };
    const bool oneRow = sameAs(rowOf);
    if (!oneRow && !sameAs(columnOf)) return false;
    const auto [first, last] = std::minmax_element(squares.begin(), squares.end());
    // A row steps by 1 and a column by BoardSize. New tiles on squares 20 and 22 of one row need a
    // tile, locked or new, on 21. A single tile counts as a row and checks only its own square.
    for (int square = *first; square <= *last; square += oneRow ? 1 : BoardSize)
        if (tileOnSquare(game, square) == NoTile) return false;
    return true;
}

// Runs after scoring in countAndCommit and reads the marks left at that point.
bool joinsCommittedTile(const GameState& game)
{
    return std::any_of(game.squareMark.begin(), game.squareMark.end(),
                       [](int mark) { return mark == MarkInWord || mark == MarkRowScored; });
}

void countAndCommit(Program& program)
{
    GameState& game = *program.game;
    program.platform.setBusy(true);
    moveFocusToSink(program);

    const bool firstWord = !lockedTileOnBoard(game);
    // The first word must cover CentreSquare; every later word skips this check.
    if (firstWord && tileOnSquare(game, CentreSquare) == NoTile) return refuse(program, notOnCentre());
    const std::vector<int> laid = markNewTiles(game);
    if (!inOneLineWithoutGap(game, laid)) return refuse(program, notAligned());
    WordScore score = findAndScoreWords(game);
    // Zero points means the laid tiles formed no word that could be scored.
    if (score.points() == 0) return refuse(program, noWord());
    applySevenTileBonus(program, score);
    chooseMainWord(score);
    // The link check runs after scoring, the bonus and the choice of the main word, because it
    // reads the marks that scoring leaves. The first word is exempt from it.
    if (!firstWord && !joinsCommittedTile(game)) return refuse(program, notConnected());

    // Declining at the unknown-word warning clears the marks and ends the count without a refusal
    // box.
    if (!warnUnknownWords(program, score)) {
        undoCountMarks(game);
        return endCount(program);
    }
    // The challenge is asked only after the player confirms, and the turn is committed only when
    // both steps let it through.
    if (confirmTurn(program, score.points()) && !challengedOff(program, score)) commitTurn(program, score);
}

}  // namespace

void undoCountMarks(GameState& game)
{
    for (int square = 1; square <= SquareCount; ++square) {
        const int tile = tileOnSquare(game, square);
        game.squareMark[square] = tile != NoTile && game.tiles[tile].locked ? MarkPlayed : MarkNone;
    }
}

void countPoints(Program& program)
{
    // Any other return from runTrapped winds the count back: the marks are cleared, a refill is
    // requested, the turn clock is restarted later and the count is ended.
    if (runTrapped(program, CountLocation, [&] { countAndCommit(program); })) return;
    undoCountMarks(*program.game);
    requestFillRacks(program);
    startTurnClockLater(program);
    endCount(program);
}

}  // namespace vorbix
