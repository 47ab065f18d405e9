#include "ui/window_placement.h"

#include <algorithm>
#include <tuple>

namespace vorbix {

namespace {

qreal sharedArea(const QRect& one, const QRect& other)
{
    const QRect common = one.intersected(other);
    return common.isEmpty() ? 0 : qreal(common.width()) * common.height();
}

// Each area counts whole, however small: a rack half hidden is as bad as half the board.
qreal hiddenShare(const QRect& window, const std::vector<QRect>& keptInSight)
{
    qreal share = 0;
    for (const QRect& kept : keptInSight)
        if (!kept.isEmpty()) share += sharedArea(window, kept) / (qreal(kept.width()) * kept.height());
    return share;
}

int within(int at, int low, int high) { return std::max(low, std::min(at, high)); }

}  // namespace

QPoint keptWithin(const QRect& frame, const QRect& room)
{
    return {within(frame.left(), room.left(), room.right() + 1 - frame.width()),
            within(frame.top(), room.top(), room.bottom() + 1 - frame.height())};
}

QPoint placeBeside(QSize frame, const QRect& room, const QRect& mainFrame, const std::vector<QRect>& keptInSight,
                   const std::vector<QRect>& otherWindows)
{
    // Right of the main window first, then left, then above or below it along its edges; else against
    // an edge of the screen. Of places that hide as little, the first wins.
    const int lefts[] = {mainFrame.right() + 1, mainFrame.left() - frame.width(), mainFrame.right() + 1 - frame.width(),
                         mainFrame.left(), room.right() + 1 - frame.width(), room.left()};
    const int tops[] = {mainFrame.top(), mainFrame.bottom() + 1 - frame.height(), mainFrame.top() - frame.height(),
                        mainFrame.bottom() + 1, room.top(), room.bottom() + 1 - frame.height()};
    QPoint best;
    std::tuple<qreal, qreal, qreal> least{qInf(), qInf(), qInf()};
    for (const int left : lefts)
        for (const int top : tops) {
            const QPoint corner = keptWithin(QRect(QPoint(left, top), frame), room);
            const QRect window(corner, frame);
            qreal others = 0;
            for (const QRect& other : otherWindows) others += sharedArea(window, other);
            const std::tuple<qreal, qreal, qreal> hidden{hiddenShare(window, keptInSight), sharedArea(window, mainFrame),
                                                         others};
            if (hidden < least) {
                least = hidden;
                best = corner;
            }
        }
    return best;
}

}  // namespace vorbix
