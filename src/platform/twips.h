#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vorbix {

constexpr int TwipsPerInch = 1440;

// Window layouts are given in twips; the screen's logical resolution turns them into pixels.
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
