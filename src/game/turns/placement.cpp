/*
 * Moves tiles between the board and the rack slots during a person's turn, checking every pick-up
 * and drop before anything changes. A drop on a square moves the tile, gives a blank its letter,
 * marks the tile with the square's kind, adds it to the display's laid order, enables counting and
 * returning, disables saving and refreshes the view. A drop on a slot resets the marks of that
 * rack's tiles and takes the blank's letter away. Returning the turn's tiles and listing the bag's
 * letters reuse the same helpers.
 */
#include "game/turns/placement.h"

#include <QCoreApplication>

#include <vector>

#include "game/program/error_trap.h"
#include "game/program/program.h"
#include "game/views/view_updates.h"
#include "model/line_break.h"
#include "model/plain_letters.h"
#include "platform/platform.h"

namespace vorbix {

namespace {

QString wrongLetter() { return QCoreApplication::translate("Placement", "Wrong letter-typing. Please try again."); }

// Only the unaccented letters a to z, in either case, count; any other character is refused.
bool isAsciiLetter(QChar c) { return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')); }

// Asks until the player gives exactly one letter.
char askBlankLetter(Platform& platform)
{
    const InputBox question{QCoreApplication::translate("Placement", "What letters do you want to give") + LineBreak +
                                QCoreApplication::translate("Placement", "to the blank counter ?"),
                            QStringLiteral("Vorbix"), QString(), std::nullopt};
    // Only a single letter leaves the loop; every other answer, the empty one included, shows the
    // error and asks again.
    for (;;) {
        const QString answer = plainLetters(platform.askText(question));
        // For example "q" returns 'Q', while "qu" fails the size test and is asked again.
        if (answer.size() == 1 && isAsciiLetter(answer[0])) return answer[0].toUpper().toLatin1();
        // A non-empty answer is echoed in doubled quotes above the error, so the player sees what
        // was refused.
        const QString text = answer.isEmpty()
                                 ? wrongLetter()
                                 : QStringLiteral("''") + answer + QStringLiteral("''") + LineBreak + wrongLetter();
        platform.showMessage({text, QStringLiteral("Vorbix"), MessageIcon::Error, MessageButtons::Ok});
    }
}

// Keeps the order in which this turn's tiles were laid, those still on the board only.
void rememberLaid(Program& program, int tile)
{
    const GameState& game = *program.game;
    std::vector<int>& order = program.display.laidOrder;
    // Dropping the tile itself first moves a re-laid tile to the end: with order [5, 9] and tile 5
    // laid again, the order becomes [9, 5]. Tiles since locked or no longer on the board drop out,
    // so the order holds only this turn's board tiles, each once.
    std::erase_if(order, [&](int each) {
        return each == tile || game.tiles[each].locked || game.tiles[each].location.place != Place::OnBoard;
    });
    order.push_back(tile);
}

void sendBackToRack(Program& program, int tile)
{
    const int rack = rackOfCurrentPlayer(*program.game);
    const int slot = firstFreeSlot(*program.game, rack);
    // With no free slot the tile stays where it lies and nothing changes.
    if (slot != NoSlot) takeBackToSlot(program, tile, rack, slot);
}

// A drop on a square; `blankLetter` gives a blank its letter once the blank lies there.
template <typename LetterSource>
bool layOnSquare(Program& program, int tile, int square, LetterSource blankLetter)
{
    GameState& game = *program.game;
    // Both checks come before any change, so a refused drop leaves the game and the display
    // untouched.
    if (!canPickUp(game, tile, false) || !canDropOnSquare(game, square)) return false;
    moveToSquare(game, tile, square);
    // The letter source runs only for a blank and only after the move, so the question box appears
    // with the tile already on its square.
    if (isBlank(tile)) game.tiles[tile].assignedLetter = blankLetter();
    program.display.tileMark[tile] = kindOf(square);
    rememberLaid(program, tile);

    // After the first turn, Classic keeps its info line as it is; the other modes clear it.
    if (!game.firstTurnDone)
        program.display.infoLine = QCoreApplication::translate(
            "Placement", "Once your word is placed on the board, click on ''Count the points''");
    else if (game.mode != GameMode::Classic)
        program.display.infoLine.clear();
    program.display.setEnabled(GameCommand::CountPoints, true);
    program.display.setEnabled(GameCommand::ReturnTiles, true);
    program.display.setEnabled(GameCommand::SaveGame, false);
    refreshView(program);
    return true;
}

}  // namespace

// Nothing is checked or refreshed here, so the caller must have a valid slot and must refresh the
// view afterwards.
void takeBackToSlot(Program& program, int tile, int rack, int slot)
{
    GameState& game = *program.game;
    moveToSlot(game, tile, rack, slot);
    program.display.tileMark[tile] = SquareKind::Plain;
    if (isBlank(tile)) game.tiles[tile].assignedLetter = BlankLetter;
}

// A tile number outside the tile range is refused before the tile array is read.
bool canPickUp(const GameState& game, int tile, bool byValueLabel)
{
    if (!isTile(tile)) return false;
    const TileState& state = game.tiles[tile];
    if (state.locked || !state.visible || state.location.place == Place::InBag) return false;
    // The tiles on show while the computer is to move are its own.
    if (computerToMove(game)) return false;
    return !(byValueLabel && state.location.place == Place::OnBoard);
}

// isSquare comes first, so tileOnSquare is only asked about a real square.
bool canDropOnSquare(const GameState& game, int square) { return isSquare(square) && tileOnSquare(game, square) == NoTile; }

bool canDropOnSlot(const GameState& game, const GameDisplay& display, int rack, int slot)
{
    // Only racks 1 and 2 and slots 1 to RackSize are accepted, and the rack must be on display.
    return (rack == 1 || rack == 2) && slot >= 1 && slot <= RackSize && display.rackShown[rack] &&
           tileInSlot(game, rack, slot) == NoTile;
}

bool dropOnSquare(Program& program, int tile, int square)
{
    // The question box is shown only if the tile is a blank and the drop is allowed.
    return layOnSquare(program, tile, square, [&program] { return askBlankLetter(program.platform); });
}

bool dropOnSquare(Program& program, int tile, int square, char blankLetter)
{
    return layOnSquare(program, tile, square, [blankLetter] { return blankLetter; });
}

bool dropOnSlot(Program& program, int tile, int rack, int slot)
{
    GameState& game = *program.game;
    if (!canPickUp(game, tile, false) || !canDropOnSlot(game, program.display, rack, slot)) return false;
    moveToSlot(game, tile, rack, slot);
    // Every tile of the target rack loses its premium mark, not only the dropped one.
    for (int each = 1; each <= RackSize; ++each)
        program.display.tileMark[tileInSlot(game, rack, each)] = SquareKind::Plain;
    if (isBlank(tile)) {
        game.tiles[tile].assignedLetter = BlankLetter;
        program.display.blankBackOnRack[tile] = true;
    }
    refreshView(program);
    return true;
}

void returnTilesToRack(Program& program)
{
    moveFocusToSink(program);
    GameState& game = *program.game;
    // The two passes run inside runTrapped; the commands are turned off and the view refreshed
    // after it.
    runTrapped(program, QStringLiteral("106"), [&] {
        // Letter tiles come back first, in square order, and blanks after them, so the blanks take
        // the later free slots.
        for (int square = 1; square <= SquareCount; ++square) {
            const int tile = tileOnSquare(game, square);
            // Locked tiles belong to earlier turns and stay on the board.
            if (tile != NoTile && !isBlank(tile) && !game.tiles[tile].locked) sendBackToRack(program, tile);
        }
        for (int blank = FirstBlank; blank <= TileCount; ++blank)
            if (game.tiles[blank].location.place == Place::OnBoard && !game.tiles[blank].locked)
                sendBackToRack(program, blank);
    });
    program.display.setEnabled(GameCommand::CountPoints, false);
    program.display.setEnabled(GameCommand::ReturnTiles, false);
    refreshView(program);
}

void showBagLetters(Program& program)
{
    const GameState& game = *program.game;
    QString letters;
    for (int tile = 1; tile <= TileCount; ++tile)
        if (inBag(game, tile)) letters += QChar::fromLatin1(TileTable[tile].letter);
    const int count = static_cast<int>(letters.size());
    const QString text =
        letters.isEmpty()
            ? QCoreApplication::translate("Placement", "No remaining letters.  ") + LineBreak + LineBreak
            : QString::number(count) + QCoreApplication::translate("Placement", " Outdone letters: ", nullptr, count) +
                  LineBreak + LineBreak + letters;
    program.platform.showMessage({text, QString(), MessageIcon::Information, MessageButtons::Ok});
    moveFocusToSink(program);
}

}  // namespace vorbix
