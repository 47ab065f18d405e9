/*
 * The program's version, as one shared text constant.
 */
#pragma once

#include <QString>

namespace vorbix {

inline const QString ProgramVersion = QStringLiteral("2.36");

}  // namespace vorbix
