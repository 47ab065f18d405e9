#include "ui/play_area.h"

#include <QMouseEvent>
#include <QPainter>

#include "game/placement.h"
#include "game/program.h"
#include "platform/twips.h"
#include "ui/board_geometry.h"
#include "ui/tile_faces.h"

namespace vorbix {

namespace {

// A colour no square, tile or board background has, with a dark edge.
const QColor OutlineColour(0, 255, 0);

}  // namespace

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
}

QRect PlayArea::squareRect(int square) const { return twipsRect(board_geometry::squareTwips(square)); }

QRect PlayArea::slotRect(int rack, int slot) const { return twipsRect(board_geometry::slotTwips(rack, slot)); }

void PlayArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int setting = program.settings.boardColour;
    const QColor window = boardColour(setting);
    painter.fillRect(rect(), window);
    const bool listed = setting >= 1 && setting <= 4;
    painter.fillRect(twipsRect(0, board_geometry::FrameTop, 7965, 8295), listed ? window : boardAreaDesignColour());
    paintCoordinates(painter);
    for (int square = 1; square <= SquareCount; ++square) paintSquare(painter, squareRect(square), kindOf(square));
    for (int rack = 1; rack <= 2; ++rack)
        if (program.display.rackShown[rack])
            for (int slot = 1; slot <= RackSize; ++slot) paintRackSlot(painter, slotRect(rack, slot));
    if (program.game) paintTiles(painter);
    paintOutline(painter);
}

// The squares of the play selected in the "Best plays" window, over whatever lies on them.
void PlayArea::paintOutline(QPainter& painter) const
{
    painter.setBrush(Qt::NoBrush);
    for (const int square : program.display.outlinedSquares) {
        const QRectF inside = QRectF(squareRect(square)).adjusted(2, 2, -2, -2);
        painter.setPen(QPen(Qt::black, 5));
        painter.drawRect(inside);
        painter.setPen(QPen(OutlineColour, 3));
        painter.drawRect(inside);
    }
}

void PlayArea::paintCoordinates(QPainter& painter) const
{
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::yellow);
    for (int i = 0; i < BoardSize; ++i) {
        painter.drawText(twipsRect(240 + 510 * i, board_geometry::FrameTop + 120, 525, 315), Qt::AlignCenter,
                         QString::number(i + 1));
        painter.drawText(twipsRect(30, board_geometry::FrameTop + 540 + 510 * i, 195, 525), Qt::AlignCenter,
                         QString(QChar(u'A' + i)));
    }
}

void PlayArea::paintTiles(QPainter& painter) const
{
    const GameState& game = *program.game;
    for (int tile = 1; tile <= TileCount; ++tile)
        if (game.tiles[tile].visible && tile != draggedTile)
            paintTile(painter, twipsRect(board_geometry::tileTwips(game, tile)), tileLookOf(program, tile));
    if (draggedTile != NoTile) {
        const QRect home = twipsRect(board_geometry::tileTwips(game, draggedTile));
        paintTile(painter, QRect(pointer - grabOffset, home.size()), tileLookOf(program, draggedTile));
    }
}

int PlayArea::tileAt(QPoint point, bool* onValueLabel) const
{
    const GameState& game = *program.game;
    for (int tile = TileCount; tile >= 1; --tile) {
        if (!game.tiles[tile].visible) continue;
        const QRect twips = board_geometry::tileTwips(game, tile);
        if (!twipsRect(twips).contains(point)) continue;
        *onValueLabel = !isBlank(tile) && twipsRect(board_geometry::valueLabelTwips(twips)).contains(point);
        return tile;
    }
    return NoTile;
}

int PlayArea::squareAt(QPoint point) const
{
    for (int square = 1; square <= SquareCount; ++square)
        if (squareRect(square).contains(point)) return square;
    return 0;
}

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
    if (!program.game || event->button() != Qt::LeftButton) return;
    bool onValueLabel = false;
    const QPoint point = event->position().toPoint();
    const int tile = tileAt(point, &onValueLabel);
    if (!canPickUp(*program.game, tile, onValueLabel)) return;
    draggedTile = tile;
    grabOffset = point - twipsRect(board_geometry::tileTwips(*program.game, tile)).topLeft();
    pointer = point;
    update();
}

void PlayArea::mouseMoveEvent(QMouseEvent* event)
{
    if (draggedTile == NoTile) return;
    pointer = event->position().toPoint();
    update();
}

void PlayArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (draggedTile == NoTile) return;
    drop(event->position().toPoint());
    draggedTile = NoTile;
    update();
}

void PlayArea::drop(QPoint point)
{
    const int tile = draggedTile;
    // Repaint the tile at home while a blank's question is open.
    draggedTile = NoTile;
    update();
    if (const int square = squareAt(point)) {
        dropOnSquare(program, tile, square);
        return;
    }
    int rack = 0;
    if (const int slot = slotAt(point, &rack)) dropOnSlot(program, tile, rack, slot);
}

}  // namespace vorbix
