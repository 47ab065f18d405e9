#pragma once

namespace vorbix {

class PlayArea;

// The play area to a screen reader: the board as a table of 225 cells with
// row and column headers, and each rack as a list of its seven slots, all read
// from the game state; installed once for every play area.
void installAccessibleBoard();

// The board shown anew: the cells and slots whose names changed say so, and
// the typing cursor's square, when it moves or shows, becomes the accessible focus.
void tellBoardChanged(PlayArea* area);

}  // namespace vorbix
