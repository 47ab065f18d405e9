/*
 * Turns layout measures in twips into pixels, using the primary screen's logical dpi multiplied by
 * how far the application font exceeds the design size. Points, sizes and rectangles convert each
 * coordinate on its own.
 */
#include "platform/twips.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace vorbix {

int twipsToPixels(int twips, qreal logicalDpi)
{
    // Rounds to the nearest pixel: 1440 twips at 96 dpi give 96, and 15 twips give 1.
    return static_cast<int>(std::lround(twips * logicalDpi / TwipsPerInch));
}

// A 12-point font gives 12 / 9, about 1.33; an 8-point font gives 1.
qreal textScale(qreal pointSize) { return std::max(1.0, pointSize / DesignPointSize); }

qreal layoutPointSize(qreal designPoints) { return designPoints * textScale(QGuiApplication::font().pointSizeF()); }

int twipsToPixels(int twips)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 96 dpi is used when there is no primary screen.
    return twipsToPixels(twips, (screen ? screen->logicalDotsPerInch() : 96.0) * textScale(QGuiApplication::font().pointSizeF()));
}

QPoint twipsToPixels(QPoint twips) { return {twipsToPixels(twips.x()), twipsToPixels(twips.y())}; }

QSize twipsToPixels(QSize twips) { return {twipsToPixels(twips.width()), twipsToPixels(twips.height())}; }

QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(QPoint(left, top)), twipsToPixels(QSize(width, height))};
}

// Position and size are rounded separately, so the right edge can differ by a pixel from
// converting that edge directly.
QRect twipsRect(const QRect& twips) { return {twipsToPixels(twips.topLeft()), twipsToPixels(twips.size())}; }

QSize windowClientSize(int widthTwips, int heightTwips)
{
    // Only the height loses the caption's 375 twips; the width is unchanged.
    return twipsToPixels(QSize(widthTwips, heightTwips - CaptionTwips));
}

}  // namespace vorbix
