#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace vorbix {

int twipsToPixels(int twips, qreal logicalDpi)
{
    return static_cast<int>(std::lround(twips * logicalDpi / TwipsPerInch));
}

int twipsToPixels(int twips)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return twipsToPixels(twips, screen ? screen->logicalDotsPerInch() : 96.0);
}

QPoint twipsToPixels(QPoint twips) { return {twipsToPixels(twips.x()), twipsToPixels(twips.y())}; }

QSize twipsToPixels(QSize twips) { return {twipsToPixels(twips.width()), twipsToPixels(twips.height())}; }

QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(QPoint(left, top)), twipsToPixels(QSize(width, height))};
}

QRect twipsRect(const QRect& twips) { return {twipsToPixels(twips.topLeft()), twipsToPixels(twips.size())}; }

QSize windowClientSize(int widthTwips, int heightTwips)
{
    return twipsToPixels(QSize(widthTwips, heightTwips - CaptionTwips));
}

}  // namespace vorbix
