#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace vorbix {

// Where a window whose frame has the size `frame` opens: the top left corner
// of its frame, in the room of the screen. Beside the main window where there
// is room; else where it hides the least share of each area kept in sight
// (the board, the racks), then the least of the main window, then of the other windows open.
QPoint placeBeside(QSize frame, const QRect& room, const QRect& mainFrame, const std::vector<QRect>& keptInSight,
                   const std::vector<QRect>& otherWindows);
// The top left corner that puts the frame whole in the room, moved as little as
// it needs; against the top left edges when the room is smaller.
QPoint keptWithin(const QRect& frame, const QRect& room);

}  // namespace vorbix
