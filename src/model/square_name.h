#pragma once

#include <QString>

namespace vorbix {

// "H8": the row's letter and the column's number, as the board's edges show them.
QString squareName(int square);

}  // namespace vorbix
