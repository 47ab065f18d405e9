#include "model/text_columns.h"

#include <algorithm>

namespace vorbix {

qsizetype characterCount(const QString& text) { return static_cast<qsizetype>(text.toStdU32String().size()); }

QString padded(const QString& text, qsizetype width)
{
    return text + QString(std::max<qsizetype>(0, width - characterCount(text)), QLatin1Char(' '));
}

}  // namespace vorbix
