#pragma once

#include <QPoint>
#include <QWidget>

#include "model/board_theme.h"

class QKeyEvent;

namespace vorbix {

struct Program;
struct TileLook;

// How a tile is painted from the records: its letter, value, blank and marks.
TileLook tileLookOf(const Program& program, int tile);

// The board, the racks and the tiles, painted from the game state; tiles
// are moved by dragging them with the mouse, or typed on the board.
class PlayArea : public QWidget {
public:
    PlayArea(Program& program, QWidget* parent);

    // Where a square or slot is drawn, in pixels of this widget (for tests and the window).
    QRect squareRect(int square) const;
    QRect slotRect(int rack, int slot) const;
    // The layout at 100 % drawn `scale` times as large, its top left corner at `origin`.
    void setScale(QPointF origin, qreal scale);
    // A rectangle of the layout at 100 %, in twips, where it is drawn now.
    QRect pixels(const QRect& twips) const;

    // What the area paints, for the interfaces that read it to a screen reader.
    const Program& shownProgram() const { return program; }

    // The keys of a play typed on the board; false for a key they leave to others.
    bool typeKey(const QKeyEvent* event);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintCoordinates(QPainter& painter) const;
    void paintTiles(QPainter& painter, BoardTheme theme) const;
    void paintOutline(QPainter& painter) const;
    void paintLastPlay(QPainter& painter) const;
    void paintCursor(QPainter& painter) const;
    int tileAt(QPoint point, bool* onValueLabel) const;
    int squareAt(QPoint point) const;
    int slotAt(QPoint point, int* rack) const;
    void drop(QPoint point);
    QRectF drawnPixels(const QRect& twips, qreal screenPixelsPerPixel) const;
    // Where a rectangle of twips is painted, its edges on the screen's pixels.
    QRectF drawn(const QRect& twips) const;
    // The tile held goes back where it lay, as if never picked up.
    void endDrag();

    Program& program;
    int draggedTile = 0;
    QPoint grabOffset;
    QPoint pointer;
    QPointF origin;
    qreal scale = 1;
};

}  // namespace vorbix
