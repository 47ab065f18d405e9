#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "model/board_theme.h"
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

// The texts a tile shows, for the checks of their colours.
enum class TileText { Letter, Value, DisabledValue, BlankLetter };

// The background of a square (CentreStar: the colour under the star).
QColor squareColour(SquareKind kind, BoardTheme theme = BoardTheme::Classic);
// Invalid for Plain, which carries no mark.
QColor premiumMarkColour(SquareKind kind, BoardTheme theme = BoardTheme::Classic);
// The short name a premium square shows in the themes that label them ("TW", "DL"...);
// empty for the centre, which shows its star, and for a plain square.
QString premiumLabel(SquareKind kind);
QColor premiumLabelColour(SquareKind kind, BoardTheme theme);
QColor tileTextColour(TileText text, BoardTheme theme);
QColor tileBodyColour(BoardTheme theme);
// The window's colour: 1 to 4 as the settings say; any other value gives the window's design colour.
QColor boardColour(int boardColourSetting, BoardTheme theme = BoardTheme::Classic);
// The colour of the board's frame: the window's for a listed setting, a design colour of its own otherwise.
QColor boardAreaColour(int boardColourSetting, BoardTheme theme);
// The board area's colour for an unlisted setting.
QColor boardAreaDesignColour();

// Each rect is the whole square, slot or tile; everything inside scales with it.
void paintSquare(QPainter& painter, const QRectF& square, SquareKind kind, BoardTheme theme = BoardTheme::Classic);
void paintRackSlot(QPainter& painter, const QRectF& slot, BoardTheme theme = BoardTheme::Classic);
void paintTile(QPainter& painter, const QRectF& tile, const TileLook& look, BoardTheme theme = BoardTheme::Classic);

}  // namespace vorbix
