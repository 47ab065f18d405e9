#pragma once

#include <QString>

#include <array>
#include <vector>

#include "model/premiums.h"
#include "model/square.h"
#include "model/tiles.h"

namespace vorbix {

// The game commands whose availability changes during a game; the others
// are always enabled.
enum class GameCommand { CountPoints, ReturnTiles, SkipTurn, TradeLetters, RemainingLetters, SaveGame };
constexpr int GameCommandCount = 6;

// What the main window shows beside the game state itself: the core decides
// it, the window only paints it.
struct GameDisplay {
    QString caption;
    QString infoLine;
    // The last committed play as a screen reader tells it, and how many were told: each is told once.
    QString playTold;
    int playsTold = 0;
    std::array<bool, GameCommandCount> enabled{};
    // Whether the slots of rack 1 and rack 2 are shown (index 0 unused).
    std::array<bool, 3> rackShown{};
    // The premium mark drawn on each tile; Plain for none.
    std::array<SquareKind, TileCount + 1> tileMark{};
    // A blank's letter stands lower once it has been dragged back to a slot.
    std::array<bool, TileCount + 1> blankBackOnRack{};
    // The letters of each rack as the score table shows them, set at each refill.
    std::array<QString, 3> rackLetters;
    // The main window's own records of the game's file: the number of the
    // name proposed to a game without a file, and whether the last save was cancelled.
    int defaultGameNumber = 0;
    bool saveCancelled = false;
    QString turnClock = QStringLiteral("00:00");
    QString gameClock = QStringLiteral("00:00:00");
    // The squares outlined on the board: those of the play selected in the "Best plays" window.
    std::vector<int> outlinedSquares;
    // The board's typing cursor: where it stands, whether it points down, and whether it shows.
    int cursorSquare = CentreSquare;
    bool cursorDown = false;
    bool cursorShown = false;
    // The tiles laid this turn, in the order they were laid: Backspace takes back the last one.
    std::vector<int> laidOrder;
    // The squares of the last committed play, framed until the next turn is committed.
    std::vector<int> lastPlay;
    // How many times "Shuffle" mixed a rack in this game: each mix differs from the one before.
    int shuffles = 0;

    bool isEnabled(GameCommand command) const { return enabled[static_cast<int>(command)]; }
    void setEnabled(GameCommand command, bool on) { enabled[static_cast<int>(command)] = on; }
};

}  // namespace vorbix
