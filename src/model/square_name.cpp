/*
 * Square 113 gives row 7, letter H, and column 7, number 8: "H8".
 */
#include "model/square_name.h"

#include "model/square.h"

namespace vorbix {

QString squareName(int square) { return QChar(u'A' + rowOf(square)) + QString::number(columnOf(square) + 1); }

}  // namespace vorbix
