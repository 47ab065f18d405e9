#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vorbix {

constexpr int TwipsPerInch = 1440;

// The size of the desktop's text the window layouts were drawn for.
constexpr qreal DesignPointSize = 9;
// How much larger than that the desktop's text is: the layouts grow with it, so that the
// board, the racks and every window keep the room their texts had; never below 1.
qreal textScale(qreal pointSize);
// A font size of a layout, grown as the layout grows with the desktop's text.
qreal layoutPointSize(qreal designPoints);

// Window layouts are given in twips; the screen's logical resolution turns them into pixels,
// enlarged as the desktop's text is (textScale of the application's font).
int twipsToPixels(int twips, qreal logicalDpi);
int twipsToPixels(int twips);
QPoint twipsToPixels(QPoint twips);
QSize twipsToPixels(QSize twips);
QRect twipsRect(int left, int top, int width, int height);
QRect twipsRect(const QRect& twips);

// Window sizes are given with their caption bar; the client area is that much lower.
constexpr int CaptionTwips = 375;
QSize windowClientSize(int widthTwips, int heightTwips);

}  // namespace vorbix
