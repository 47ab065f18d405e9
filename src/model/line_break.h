#pragma once

#include <QString>

namespace vorbix {

// Every text file and multi-line message of the game joins its lines with CR LF.
inline const QString LineBreak = QStringLiteral("\r\n");

}  // namespace vorbix
