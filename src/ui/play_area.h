#pragma once

#include <QPoint>
#include <QWidget>

namespace vorbix {

struct Program;
struct TileLook;

// How a tile is painted from the records: its letter, value, blank and marks.
TileLook tileLookOf(const Program& program, int tile);

// The board, the racks and the tiles, painted from the game state; tiles
// are moved by dragging them with the mouse.
class PlayArea : public QWidget {
public:
    PlayArea(Program& program, QWidget* parent);

    // Where a square or slot is drawn, in pixels of this widget (for tests and the window).
    QRect squareRect(int square) const;
    QRect slotRect(int rack, int slot) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintCoordinates(QPainter& painter) const;
    void paintTiles(QPainter& painter) const;
    void paintOutline(QPainter& painter) const;
    int tileAt(QPoint point, bool* onValueLabel) const;
    int squareAt(QPoint point) const;
    int slotAt(QPoint point, int* rack) const;
    void drop(QPoint point);

    Program& program;
    int draggedTile = 0;
    QPoint grabOffset;
    QPoint pointer;
};

}  // namespace vorbix
