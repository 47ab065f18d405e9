#pragma once

#include <QByteArray>
#include <QString>

namespace vorbix {

// The key under which the program's own records know a saved game or a table's line: the SHA-256 of its
// bytes, so that a record follows the contents wherever the file goes.
QString contentKey(const QByteArray& bytes);

}  // namespace vorbix
