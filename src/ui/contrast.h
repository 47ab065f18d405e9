#pragma once

#include <QColor>

namespace vorbix {

// The relative luminance of a colour as the web's accessibility guidelines define it, 0 to 1.
qreal relativeLuminance(const QColor& colour);
// 1 to 21; texts read well from 4.5 up.
qreal contrastRatio(const QColor& one, const QColor& other);

}  // namespace vorbix
