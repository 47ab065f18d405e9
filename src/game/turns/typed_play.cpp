/*
 * Lets a person lay tiles by keyboard. A cursor on an empty square points across or down, and each
 * typed letter is matched to a tile of the current player's rack and laid as a drag would lay it.
 * Every entry point checks canType first, so keys do nothing while the computer moves, after the
 * game ends or while the rack is hidden. Backspace and Escape read display.laidOrder after pruning
 * from it any tile no longer laid this turn. layWord checks a whole word before laying any tile,
 * so a refused word leaves the board untouched.
 */
#include "game/turns/typed_play.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "game/turns/move_validation.h"
#include "game/turns/placement.h"
#include "game/views/view_updates.h"
#include "model/plain_letters.h"

namespace vorbix {

namespace {

bool isCapital(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// The next square in the cursor's direction; 0 past the board's edge.
int nextSquare(int square, bool down)
{
    // Squares run row by row, so down adds BoardSize and across adds 1; the last row or column
    // gives 0.
    if (down) return rowOf(square) + 1 < BoardSize ? square + BoardSize : 0;
    return columnOf(square) + 1 < BoardSize ? square + 1 : 0;
}

// The first empty square from this one on, this one included; 0 when none is left.
int emptyFrom(const GameState& game, int square, bool down)
{
    // A start of 0 returns 0 at once.
    for (; square != 0; square = nextSquare(square, down))
        if (tileOnSquare(game, square) == NoTile) return square;
    return 0;
}

// The keys lay tiles only for a person whose rack is on display.
bool canType(const Program& program)
{
    if (!program.game) return false;
    const GameState& game = *program.game;
    return !game.gameOver && !computerToMove(game) && program.display.rackShown[rackOfCurrentPlayer(game)];
}

bool laidThisTurn(const GameState& game, int tile)
{
    const TileState& state = game.tiles[tile];
    return state.location.place == Place::OnBoard && !state.locked;
}

// The rack tile for a letter, not one of those already chosen: a tile of that
// letter first, unless only a blank will do, then a blank.
int rackTileFor(const GameState& game, char letter, bool blankOnly, const std::vector<int>& chosen = {})
{
    const int rack = rackOfCurrentPlayer(game);
    int blank = NoTile;
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = tileInSlot(game, rack, slot);
        // Tiles already picked for the same word are skipped, so a word with two E's needs two E
        // tiles.
        if (tile == NoTile || std::ranges::find(chosen, tile) != chosen.end()) continue;
        // Only the first blank is kept. A matching lettered tile returns at once, so the blank
        // serves only when no such tile is left, or every time when blankOnly is set.
        if (isBlank(tile)) {
            if (blank == NoTile) blank = tile;
        } else if (!blankOnly && TileTable[tile].letter == letter) {
            return tile;
        }
    }
    return blank;
}

void tell(Program& program, const QString& text)
{
    program.display.infoLine = text;
    refreshView(program);
}

void showCursorAt(Program& program, int square)
{
    program.display.cursorSquare = square;
    program.display.cursorShown = true;
    refreshView(program);
}

// Lays a chosen tile and moves the cursor past it, to the next empty square.
bool layAtCursor(Program& program, int tile, int square, char letter)
{
    if (!dropOnSquare(program, tile, square, letter)) return false;
    GameDisplay& display = program.display;
    const int next = emptyFrom(*program.game, nextSquare(square, display.cursorDown), display.cursorDown);
    // With no empty square left in that direction, the cursor stays on the square just filled.
    showCursorAt(program, next != 0 ? next : square);
    return true;
}

}  // namespace

void pointCursorAt(Program& program, int square)
{
    if (!canType(program) || tileOnSquare(*program.game, square) != NoTile) return;
    GameDisplay& display = program.display;
    // The cursor turns down only on a second click on its own shown square while it points across;
    // any other click, or a click while it is hidden, sets it across.
    display.cursorDown = display.cursorShown && display.cursorSquare == square && !display.cursorDown;
    showCursorAt(program, square);
}

void turnCursor(Program& program)
{
    if (!canType(program)) return;
    // A hidden cursor always comes back across.
    program.display.cursorDown = program.display.cursorShown && !program.display.cursorDown;
    showCursorAt(program, program.display.cursorSquare);
}

void moveCursor(Program& program, int rows, int columns)
{
    if (!canType(program)) return;
    const int square = program.display.cursorSquare;
    // The first arrow press only shows the cursor where it last stood, without moving it.
    if (!program.display.cursorShown) {
        showCursorAt(program, square);
        return;
    }
    const int row = std::clamp(rowOf(square) + rows, 0, BoardSize - 1);
    const int column = std::clamp(columnOf(square) + columns, 0, BoardSize - 1);
    showCursorAt(program, squareAt(row, column));
}

bool typeLetter(Program& program, const QString& key)
{
    if (!canType(program)) return false;
    const GameDisplay& display = program.display;
    if (!display.cursorShown) {
        tell(program, QCoreApplication::translate("TypedPlay",
                                                  "Click on a square, or press an arrow key, to type a word there."));
        return false;
    }
    const int square = emptyFrom(*program.game, display.cursorSquare, display.cursorDown);
    if (square == 0) {
        tell(program, QCoreApplication::translate("TypedPlay", "No empty square is left in that direction."));
        return false;
    }
    // The key is upper-cased, so a lower-case key still takes a lettered tile first, unlike in
    // layWord.
    const QString letter = plainLetters(key).toUpper();
    // Only a single letter A to Z is served; any other key falls through to the "no such letter"
    // message, which shows its own text.
    const bool served = letter.size() == 1 && isCapital(letter[0]);
    const int tile = served ? rackTileFor(*program.game, letter[0].toLatin1(), false) : NoTile;
    if (tile == NoTile) {
        tell(program, QCoreApplication::translate("TypedPlay", "There is no %1 on your rack.").arg(letter));
        return false;
    }
    return layAtCursor(program, tile, square, letter[0].toLatin1());
}

void takeBackLastTile(Program& program)
{
    if (!canType(program)) return;
    const GameState& game = *program.game;
    std::vector<int>& order = program.display.laidOrder;
    // Tiles moved off the board or locked since they were typed are dropped from the order first.
    std::erase_if(order, [&](int tile) { return !laidThisTurn(game, tile); });
    if (order.empty()) return;
    const int tile = order.back();
    // The square is read before the tile leaves it, so the cursor can return there.
    const int square = game.tiles[tile].location.square;
    const int rack = rackOfCurrentPlayer(game);
    // When the drop fails, the tile stays in the order and the cursor does not move.
    if (!dropOnSlot(program, tile, rack, firstFreeSlot(game, rack))) return;
    order.pop_back();
    // With the last of them back, the turn stands as "Letters on the rack" leaves it.
    if (order.empty()) returnTilesToRack(program);
    showCursorAt(program, square);
}

void takeBackTypedPlay(Program& program)
{
    if (!canType(program) || !commandEnabled(program, GameCommand::ReturnTiles)) return;
    const GameState& game = *program.game;
    std::vector<int>& order = program.display.laidOrder;
    std::erase_if(order, [&](int tile) { return !laidThisTurn(game, tile); });
    // The start is read before returnTilesToRack moves the tiles; with none typed, the cursor
    // stays where it was.
    const int start = order.empty() ? program.display.cursorSquare : game.tiles[order.front()].location.square;
    returnTilesToRack(program);
    order.clear();
    showCursorAt(program, start);
}

void countTypedPlay(Program& program)
{
    if (canType(program) && commandEnabled(program, GameCommand::CountPoints)) countPoints(program);
}

std::optional<WordRefusal> layWord(Program& program, const QString& word, int square, bool down)
{
    using Reason = WordRefusal::Reason;
    // Returns the default reason, NoRackInPlay.
    if (!canType(program)) return WordRefusal{};
    const GameState& game = *program.game;
    struct Laying {
        int tile;
        int square;
        char letter;
    };
    std::vector<Laying> layings;
    std::vector<int> chosen;
    int at = square;
    for (const QChar typed : plainLetters(word)) {
        // A square of 0 means the word ran past the board's edge.
        if (at == 0) return WordRefusal{Reason::OffBoard, 0, typed};
        const char letter = typed.toUpper().toLatin1();
        // A square that already holds the same letter is passed over without taking a tile.
        if (const int there = tileOnSquare(game, at)) {
            if (letterOf(game, there) != letter)
                return WordRefusal{Reason::OtherLetter, at, QChar::fromLatin1(letterOf(game, there))};
        } else {
            // A lower-case letter asks for a blank: "Rat" across, with an A already on the second
            // square, takes an R tile or a blank, passes over the A and needs a blank for t.
            const bool blankOnly = typed.isLower();
            const int tile = rackTileFor(game, letter, blankOnly, chosen);
            if (tile == NoTile) return WordRefusal{blankOnly ? Reason::MissingBlank : Reason::MissingLetter, at, typed};
            chosen.push_back(tile);
            layings.push_back({tile, at, letter});
        }
        at = nextSquare(at, down);
    }
    if (layings.empty()) return WordRefusal{Reason::NoNewTile, 0, QChar()};
    // Set before laying so that each layAtCursor moves the cursor along the word.
    program.display.cursorDown = down;
    for (const Laying& laying : layings) layAtCursor(program, laying.tile, laying.square, laying.letter);
    return std::nullopt;
}

}  // namespace vorbix
