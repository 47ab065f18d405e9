/*
 * Computes relative luminance and the contrast ratio of two colours.
 */
#include "ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace vorbix {

namespace {

qreal linear(qreal channel)
{
    // Undoes the sRGB curve on a 0 to 1 channel: linear below 0.04045, the 2.4 power curve above
    // it.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

qreal relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

qreal contrastRatio(const QColor& one, const QColor& other)
{
    const qreal a = relativeLuminance(one);
    const qreal b = relativeLuminance(other);
    // The lighter colour goes on top, so argument order never matters; black on white gives 1.05 /
    // 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace vorbix
