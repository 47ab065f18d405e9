#pragma once

#include <QString>

#include "model/settings.h"

namespace vorbix {

class Platform;

// Never fails towards the caller: a file that cannot be read gives the start-up
// defaults and one error message.
Settings readSettings(Platform& platform, const QString& path);

}  // namespace vorbix
