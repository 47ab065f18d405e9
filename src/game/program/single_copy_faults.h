#pragma once

#include <QString>

#include "platform/platform.h"

namespace vorbix {

// The player's words for what kept the start from making sure it is the only
// copy running, or from answering later starts; the game starts all the same.
QString singleCopyFaultText(const SingleCopyFault& fault);

}  // namespace vorbix
