/*
 * Paints the board, the racks and the tiles from the program's game state and display records,
 * mapping a layout in twips to widget pixels through an origin and a scale. The same mapping
 * serves hit testing, so a point is found on a tile, square or rack slot exactly where it was
 * painted. A left press on a tile that may be picked up starts a drag held in draggedTile,
 * grabOffset and pointer; moves repaint it under the pointer, and the release hands it to the
 * placement rules through drop. A new press, or a modal box blocking the window, drops the drag
 * with no move. Keys with no Ctrl, Alt or Meta go to the typed-play rules: arrows, space,
 * backspace, escape, enter and printable letters.
 */
#include "ui/play_area.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "game/program/program.h"
#include "game/turns/placement.h"
#include "game/turns/rack_order.h"
#include "game/turns/typed_play.h"
#include "platform/twips.h"
#include "ui/board_geometry.h"
#include "ui/theme_choice.h"
#include "ui/tile_faces.h"

namespace vorbix {

namespace {

// A colour no square, tile or board background has, with a dark edge.
const QColor OutlineColour(0, 255, 0);
// The last play's frame and the typing cursor: white on a dark edge, seen on every square and tile.
const QColor FrameColour(255, 255, 255);
// An alpha of 150 of 255 lets the square beneath show through the veil.
const QColor CursorColour(255, 255, 255, 150);

}  // namespace

// Needs a game, since program.game is dereferenced. The value is disabled only for a locked tile
// still on a rack, and a rack tile shows its back when rackHidden says its rack is hidden.
TileLook tileLookOf(const Program& program, int tile)
{
    const GameState& game = *program.game;
    const TileState& state = game.tiles[tile];
    TileLook look;
    look.letter = TileTable[tile].letter;
    look.value = TileTable[tile].value;
    look.blank = isBlank(tile);
    look.assignedLetter = state.assignedLetter;
    look.blankBackOnRack = program.display.blankBackOnRack[tile];
    look.mark = program.display.tileMark[tile];
    look.valueEnabled = !(state.locked && state.location.place == Place::OnRack);
    look.back = state.location.place == Place::OnRack && rackHidden(game, state.location.rack);
    return look;
}

PlayArea::PlayArea(Program& program, QWidget* parent) : QWidget(parent), program(program)
{
    setObjectName(QStringLiteral("PlayArea"));
    // Strong focus lets a click or Tab give the area the keyboard, which typing a play on the
    // board needs.
    setFocusPolicy(Qt::StrongFocus);
}

QRect PlayArea::squareRect(int square) const { return pixels(board_geometry::squareTwips(square)); }

QRect PlayArea::slotRect(int rack, int slot) const { return pixels(board_geometry::slotTwips(rack, slot)); }

// Every rectangle depends on both values, so the whole area is repainted.
void PlayArea::setScale(QPointF newOrigin, qreal newScale)
{
    origin = newOrigin;
    scale = newScale;
    update();
}

// Each edge rounded once from its own place, as the layout at 100 % rounds its twips: rectangles that
// meet at 100 % meet at any scale.
QRect PlayArea::pixels(const QRect& twips) const
{
    // One screen pixel per pixel rounds each edge to a whole widget pixel, which hit testing and
    // the public rectangles need.
    return drawnPixels(twips, 1).toRect();
}

// Each edge onto the pixels of the screen, which a scale factor makes smaller than the window's:
// squares that meet there leave no seam of the colour beneath, half covered by each.
QRectF PlayArea::drawnPixels(const QRect& twips, qreal screenPixelsPerPixel) const
{
    // Each edge is placed from the origin on its own rather than as a position plus a rounded
    // size. With perTwip 0.1 and origin 0, a square from 0 to 515 twips ends at round(51.5) = 52,
    // and the square starting at 515 twips begins at that same 52.
    const qreal perTwip = scale * twipsToPixels(TwipsPerInch) / TwipsPerInch;
    const auto edge = [&](qreal from, int at) {
        // With a device ratio of 2, an edge at 51.5 pixels becomes round(103) / 2 = 51.5: a half
        // widget pixel that still lands on a whole screen pixel.
        return std::round((from + at * perTwip) * screenPixelsPerPixel) / screenPixelsPerPixel;
    };
    return QRectF(QPointF(edge(origin.x(), twips.left()), edge(origin.y(), twips.top())),
                  QPointF(edge(origin.x(), twips.x() + twips.width()), edge(origin.y(), twips.y() + twips.height())));
}

// The device pixel ratio snaps painted edges to screen pixels; hit testing uses pixels instead.
QRectF PlayArea::drawn(const QRect& twips) const { return drawnPixels(twips, devicePixelRatioF()); }

// Each step paints over the ones before it, so the order sets what lies on top: background,
// coordinates, squares, slots, tiles, then the last play's frame, the cursor and the outline.
void PlayArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int setting = program.settings.boardColour;
    const BoardTheme theme = themeInUse(program);
    painter.fillRect(rect(), boardColour(setting, theme));
    painter.fillRect(pixels({0, board_geometry::FrameTop, 7965, 8295}), boardAreaColour(setting, theme));
    paintCoordinates(painter);
    // Squares are numbered from 1 to SquareCount.
    for (int square = 1; square <= SquareCount; ++square)
        paintSquare(painter, drawn(board_geometry::squareTwips(square)), kindOf(square), theme);
    // Racks are numbered 1 and 2; the slots of a rack not shown are not painted.
    for (int rack = 1; rack <= 2; ++rack)
        if (program.display.rackShown[rack])
            for (int slot = 1; slot <= RackSize; ++slot)
                paintRackSlot(painter, drawn(board_geometry::slotTwips(rack, slot)), theme);
    // The frame, cursor and outline below are painted even with no game, from the display records
    // alone.
    if (program.game) paintTiles(painter, theme);
    paintLastPlay(painter);
    paintCursor(painter);
    paintOutline(painter);
}

void PlayArea::paintLastPlay(QPainter& painter) const
{
    painter.setBrush(Qt::NoBrush);
    for (const int square : program.display.lastPlay) {
        // An edge of 1.5 at scale 2 gives 3 pixels: the frame sits 3 pixels inside the square, a
        // black stroke 6 wide with a white one 3 wide over it, leaving 1.5 pixels of black on each
        // side of the white.
        const qreal edge = 1.5 * scale;
        const QRectF inside = QRectF(squareRect(square)).adjusted(edge, edge, -edge, -edge);
        painter.setPen(QPen(Qt::black, 2 * edge));
        painter.drawRect(inside);
        painter.setPen(QPen(FrameColour, edge));
        painter.drawRect(inside);
    }
}

// A light veil over the square, and an arrow pointing across or down.
void PlayArea::paintCursor(QPainter& painter) const
{
    const GameDisplay& display = program.display;
    // The cursor needs both a game and the display's flag.
    if (!display.cursorShown || !program.game) return;
    const QRectF square = squareRect(display.cursorSquare);
    painter.fillRect(square, CursorColour);
    // A unit is a sixth of the square. At 36 pixels it is 6: the across arrow runs from (-6, -9)
    // and (-6, 9) about the centre to its point at (12, 0), drawn with a pen max(1, 1.5) = 1.5
    // wide.
    const qreal unit = square.width() / 6;
    const QPointF centre = square.center();
    const QPolygonF across{centre + QPointF(-unit, -1.5 * unit), centre + QPointF(2 * unit, 0), centre + QPointF(-unit, 1.5 * unit)};
    const QPolygonF down{centre + QPointF(-1.5 * unit, -unit), centre + QPointF(0, 2 * unit), centre + QPointF(1.5 * unit, -unit)};
    painter.setPen(QPen(Qt::white, std::max(1.0, unit / 4)));
    painter.setBrush(Qt::black);
    painter.drawPolygon(display.cursorDown ? down : across);
}

// The squares of the play selected in the "Best plays" window, over whatever lies on them.
void PlayArea::paintOutline(QPainter& painter) const
{
    painter.setBrush(Qt::NoBrush);
    for (const int square : program.display.outlinedSquares) {
        // The black pen of 5 units under a green pen of 3 leaves 1 unit of black on each side of
        // the green.
        const QRectF inside = QRectF(squareRect(square)).adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale);
        painter.setPen(QPen(Qt::black, 5 * scale));
        painter.drawRect(inside);
        painter.setPen(QPen(OutlineColour, 3 * scale));
        painter.drawRect(inside);
    }
}

void PlayArea::paintCoordinates(QPainter& painter) const
{
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::yellow);
    // Column numbers run along the top and row letters down the left, one every 510 twips: the
    // first pair is "1" and "A".
    for (int i = 0; i < BoardSize; ++i) {
        painter.drawText(pixels({240 + 510 * i, board_geometry::FrameTop + 120, 525, 315}), Qt::AlignCenter,
                         QString::number(i + 1));
        painter.drawText(pixels({30, board_geometry::FrameTop + 540 + 510 * i, 195, 525}), Qt::AlignCenter,
                         QString(QChar(u'A' + i)));
    }
}

void PlayArea::paintTiles(QPainter& painter, BoardTheme theme) const
{
    const GameState& game = *program.game;
    // The dragged tile is left out here so that it is not painted twice.
    for (int tile = 1; tile <= TileCount; ++tile)
        if (game.tiles[tile].visible && tile != draggedTile)
            paintTile(painter, drawn(board_geometry::tileTwips(game, tile)), tileLookOf(program, tile), theme);
    // The dragged tile is painted last, on top of everything, its top left corner at the pointer
    // minus the grab offset and its size that of its place in the layout.
    if (draggedTile != NoTile) {
        const QRect home = pixels(board_geometry::tileTwips(game, draggedTile));
        paintTile(painter, QRect(pointer - grabOffset, home.size()), tileLookOf(program, draggedTile), theme);
    }
}

// Needs a game. The search runs from the highest tile down, the reverse of the painting order, so
// where tiles overlap the one painted on top is found. onValueLabel is written only when a tile is
// found, and a blank never reports its value label.
int PlayArea::tileAt(QPoint point, bool* onValueLabel) const
{
    const GameState& game = *program.game;
    for (int tile = TileCount; tile >= 1; --tile) {
        if (!game.tiles[tile].visible) continue;
        const QRect twips = board_geometry::tileTwips(game, tile);
        if (!pixels(twips).contains(point)) continue;
        *onValueLabel = !isBlank(tile) && pixels(board_geometry::valueLabelTwips(twips)).contains(point);
        return tile;
    }
    return NoTile;
}

// 0 means no square; as squares start at 1, callers can test the result as a condition.
int PlayArea::squareAt(QPoint point) const
{
    for (int square = 1; square <= SquareCount; ++square)
        if (squareRect(square).contains(point)) return square;
    return 0;
}

// The rack found is returned through the pointer, and it holds meaning only when a slot is
// returned.
int PlayArea::slotAt(QPoint point, int* rack) const
{
    for (*rack = 1; *rack <= 2; ++*rack)
        if (program.display.rackShown[*rack])
            for (int slot = 1; slot <= RackSize; ++slot)
                if (slotRect(*rack, slot).contains(point)) return slot;
    return NoSlot;
}

void PlayArea::mousePressEvent(QMouseEvent* event)
{
    // A press while a drag is held means its release went elsewhere.
    endDrag();
    // Only the left button starts a drag or moves the cursor, and only while a game exists.
    if (!program.game || event->button() != Qt::LeftButton) return;
    bool onValueLabel = false;
    const QPoint point = event->position().toPoint();
    const int tile = tileAt(point, &onValueLabel);
    // A press where no tile can be picked up puts the typing cursor on the square beneath it, if
    // there is one.
    if (!canPickUp(*program.game, tile, onValueLabel)) {
        if (const int square = squareAt(point)) pointCursorAt(program, square);
        return;
    }
    draggedTile = tile;
    // The offset keeps the point of the tile that was grabbed under the pointer: a tile at (100,
    // 200) grabbed at (110, 215) has an offset of (10, 15), and with the pointer at (300, 300) it
    // is painted at (290, 285).
    grabOffset = point - pixels(board_geometry::tileTwips(*program.game, tile)).topLeft();
    pointer = point;
    update();
}

void PlayArea::mouseMoveEvent(QMouseEvent* event)
{
    if (draggedTile == NoTile) return;
    pointer = event->position().toPoint();
    update();
}

// A release with no drag held, such as after a press that only moved the cursor, does nothing.
void PlayArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (draggedTile == NoTile) return;
    drop(event->position().toPoint());
    draggedTile = NoTile;
    update();
}

void PlayArea::endDrag()
{
    if (draggedTile == NoTile) return;
    draggedTile = NoTile;
    update();
}

// A box that opens takes the mouse: the release of a drag never comes back here.
bool PlayArea::event(QEvent* event)
{
    // The window being blocked by a modal box ends the drag.
    if (event->type() == QEvent::WindowBlocked) endDrag();
    return QWidget::event(event);
}

bool PlayArea::typeKey(const QKeyEvent* event)
{
    // With no game, or with Ctrl, Alt or Meta held, the key is left to others such as the window's
    // shortcuts; Shift alone still types.
    if (!program.game || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
    switch (event->key()) {
    // The first delta moves across rows and the second across columns.
    case Qt::Key_Left: moveCursor(program, 0, -1); return true;
    case Qt::Key_Right: moveCursor(program, 0, 1); return true;
    case Qt::Key_Up: moveCursor(program, -1, 0); return true;
    case Qt::Key_Down: moveCursor(program, 1, 0); return true;
    case Qt::Key_Space: turnCursor(program); return true;
    case Qt::Key_Backspace: takeBackLastTile(program); return true;
    case Qt::Key_Escape: takeBackTypedPlay(program); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: countTypedPlay(program); return true;
    default: break;
    }
    const QString text = event->text();
    // A key without a printable first character is left to others.
    if (text.isEmpty() || !text.front().isPrint()) return false;
    typeLetter(program, text);
    return true;
}

void PlayArea::keyPressEvent(QKeyEvent* event)
{
    // A key that typeKey leaves goes to the base class, which ignores it, so it can reach the
    // parent widget.
    if (!typeKey(event)) QWidget::keyPressEvent(event);
}

void PlayArea::drop(QPoint point)
{
    const int tile = draggedTile;
    // Repaint the tile at home while a blank's question is open.
    draggedTile = NoTile;
    update();
    // A drop point on a board square is always taken as the square, before any rack slot is looked
    // for.
    if (const int square = squareAt(point)) {
        dropOnSquare(program, tile, square);
        return;
    }
    int rack = 0;
    const int slot = slotAt(point, &rack);
    // A drop outside every square and shown slot moves nothing; the tile is simply repainted where
    // it lay.
    if (slot == NoSlot) return;
    // On a tile of its own rack a rack tile takes its place; elsewhere a drop goes only to a free slot.
    if (tileInSlot(*program.game, rack, slot) != NoTile)
        moveInRack(program, tile, rack, slot);
    else
        dropOnSlot(program, tile, rack, slot);
}

}  // namespace vorbix
