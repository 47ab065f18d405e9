#pragma once

#include <QLockFile>
#include <QString>

#include <optional>

#include "platform/platform.h"

namespace vorbix {

// Why a lock that tryLock() refused was not taken: none when another process
// holds it, a fault for everything else (a folder or a file that is no lock
// at its place, a folder that refuses the writing of it).
std::optional<SingleCopyFault> lockFailure(const QLockFile& lock, const QString& path);

}  // namespace vorbix
