/*
 * Holds the main window's hidden test commands, unlocked by typing every letter of UnlockCode on
 * the focus sink. Each command acts on program.game, so it needs an open game, and most of them
 * end with refreshView. Some also recount the points with countPoints. The laying commands put
 * tiles onto squares and send any tile already there back to the bag. The text commands build a
 * message and show it in a plain OK box.
 */
#include "game/program/diagnostics.h"

#include <QStringList>

#include <algorithm>
#include <utility>

#include "dictionary/word_list.h"
#include "game/program/program.h"
#include "game/turns/game_clock.h"
#include "game/turns/move_validation.h"
#include "game/views/view_updates.h"
#include "model/line_break.h"
#include "platform/platform.h"

namespace vorbix {

namespace {

// Both bounds are inclusive: tiles first to last.
struct TileSpan {
    int first;
    int last;
};

// Laid by "Toutes lettres" on the squares of their own numbers.
constexpr std::array<TileSpan, 5> AllTilesSpans{{{2, 15}, {17, 30}, {32, 58}, {60, 77}, {79, 95}}};
// The Z and the blanks, around the centre.
constexpr std::array<std::pair<int, int>, 3> CentreTiles{{{100, 114}, {101, 113}, {102, 112}}};
constexpr std::array<TileSpan, 3> RemainingSpans{{{47, 60}, {62, 75}, {77, 90}}};

// Places in the French list: the first and the last word of each length from
// 3 to 9, then the longer words in slices.
constexpr std::array<std::pair<int, int>, 13> WordPairs{{{76, 635},
                                                         {636, 2954},
                                                         {2955, 10138},
                                                         {10139, 26534},
                                                         {26535, 56145},
                                                         {56146, 100254},
                                                         {100255, 154874},
                                                         {154875, 212286},
                                                         {212287, 264643},
                                                         {264644, 306339},
                                                         {306340, 335612},
                                                         {335613, 353921},
                                                         {353922, 364370}}};

const QString Title = QStringLiteral("Vorbix");

// A tile already on the square goes back to the bag, so that no square holds two.
void layOn(GameState& game, int tile, int square)
{
    const int occupant = tileOnSquare(game, square);
    // A tile already on its target square stays put; only another tile is sent back.
    if (occupant != NoTile && occupant != tile) returnToBag(game, occupant);
    moveToSquare(game, tile, square);
}

template <std::size_t N>
void laySpans(GameState& game, const std::array<TileSpan, N>& spans)
{
    // Each tile is laid on the square with its own number.
    for (const TileSpan& span : spans)
        for (int tile = span.first; tile <= span.last; ++tile) layOn(game, tile, tile);
}

void makeAllVisible(GameState& game)
{
    for (int tile = 1; tile <= TileCount; ++tile) game.tiles[tile].visible = true;
}

QString rackLine(const GameState& game, int rack, const QString& indent)
{
    QString line;
    // Tiles come in number order; each rack tile shows as its letter and then its number in
    // brackets, after the indent.
    for (int tile = 1; tile <= TileCount; ++tile) {
        const TileLocation& where = game.tiles[tile].location;
        if (where.place == Place::OnRack && where.rack == rack)
            line += indent + QChar::fromLatin1(letterOf(game, tile)) + QLatin1Char('(') + QString::number(tile) +
                    QLatin1Char(')');
    }
    return line;
}

QString wordAt(const WordList& list, int index)
{
    // A place past the end of the list gives an empty text rather than a word.
    if (index > list.count()) return {};
    const std::string_view word = list.word(index);
    return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

void showText(Program& program, const QString& text)
{
    program.platform.showMessage({text, Title, MessageIcon::None, MessageButtons::Ok});
}

}  // namespace

bool noteUnlockKey(UnlockMarks& marks, const QString& typed)
{
    for (const QChar character : typed) {
        // Only the lower-case letters of the code match; a character with no Latin-1 form becomes
        // 0 and matches none. Marks are only ever set here.
        const auto found = std::find(UnlockCode.begin(), UnlockCode.end(), character.toLatin1());
        if (found != UnlockCode.end()) marks.marks[found - UnlockCode.begin()] = true;
    }
    return isUnlocked(marks);
}

bool isUnlocked(const UnlockMarks& marks)
{
    // True only when every mark is set, in whatever order the letters came.
    return std::all_of(marks.marks.begin(), marks.marks.end(), [](bool mark) { return mark; });
}

void layAllTiles(Program& program)
{
    GameState& game = *program.game;
    laySpans(game, AllTilesSpans);
    // After the spans, the centre tiles are moved onto their squares, and any tile already there
    // goes back to the bag.
    for (const auto& [tile, square] : CentreTiles) layOn(game, tile, square);
    makeAllVisible(game);
    refreshView(program);
    countPoints(program);
}

void layRemainingTiles(Program& program)
{
    laySpans(*program.game, RemainingSpans);
    refreshView(program);
    countPoints(program);
}

void showAllTiles(Program& program)
{
    makeAllVisible(*program.game);
    // Racks are indexed from 1, so both players' racks are opened.
    program.display.rackShown[1] = true;
    program.display.rackShown[2] = true;
    refreshView(program);
}

QString rackTilesText(const GameState& game)
{
    // Rack 1's entries are indented by three spaces and rack 2's by four, one line each.
    return rackLine(game, 1, QStringLiteral("   ")) + LineBreak + rackLine(game, 2, QStringLiteral("    "));
}

void showRackTiles(Program& program) { showText(program, rackTilesText(*program.game)); }

void markTilesBySquareColour(Program& program)
{
    const GameState& game = *program.game;
    // Every mark is reset first, so a tile no longer on a coloured square loses its old mark.
    program.display.tileMark.fill(SquareKind::Plain);
    for (int square = 1; square <= SquareCount; ++square)
        if (const int tile = tileOnSquare(game, square); tile != NoTile) program.display.tileMark[tile] = kindOf(square);
    refreshView(program);
}

QString loadedWordsText(const WordList& list)
{
    QStringList lines;
    // Each line shows the word at one place, a dash, and the word at the second place.
    for (const auto& [first, second] : WordPairs) lines << wordAt(list, first) + QStringLiteral(" - ") + wordAt(list, second);
    return lines.join(LineBreak);
}

void showLoadedWords(Program& program) { showText(program, loadedWordsText(program.wordList)); }

void showSquareNumber(Program& program, int square) { showText(program, QString::number(square)); }

void countClockStep(Program& program)
{
    GameState& game = *program.game;
    // The view is refreshed even while the clocks are stopped; only the second count waits for
    // them.
    if (game.clockActive) countSecond(game);
    refreshView(program);
}

}  // namespace vorbix
