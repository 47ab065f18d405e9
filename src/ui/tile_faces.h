#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "model/premiums.h"

namespace vorbix {

// What one tile shows.
struct TileLook {
    char letter = '?';             // 'A'..'Z', or '?' for a blank
    int value = 0;
    bool blank = false;
    char assignedLetter = '?';     // a blank's big letter
    bool blankBackOnRack = false;  // the blank's letter stands a little lower and to the right once dragged back to a slot
    SquareKind mark = SquareKind::Plain;  // premium mark drawn on the tile; Plain = none
    bool valueEnabled = true;      // false once the tile is locked on a rack at the end of a game (value drawn greyed)
    bool back = false;             // the tile shows its back: the plain face, no letter, value or mark
};

// The background of a square (CentreStar: the red of the star picture).
QColor squareColour(SquareKind kind);
// Invalid for Plain, which carries no mark.
QColor premiumMarkColour(SquareKind kind);
// 1 to 4 as the settings say; any other value gives the window's design colour.
QColor boardColour(int boardColourSetting);
// The board area's colour for an unlisted setting.
QColor boardAreaDesignColour();

// Each rect is the whole square, slot or tile; everything inside scales with it.
void paintSquare(QPainter& painter, const QRectF& square, SquareKind kind);
void paintRackSlot(QPainter& painter, const QRectF& slot);
void paintTile(QPainter& painter, const QRectF& tile, const TileLook& look);

}  // namespace vorbix
