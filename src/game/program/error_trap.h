#pragma once

#include <QString>

#include <exception>

#include "game/program/error_report.h"

namespace vorbix {

inline constexpr ErrorCode InternalError{51, QT_TRANSLATE_NOOP("ErrorCode", "Internal error")};

// The error trap of a procedure: an unexpected failure inside `work` is
// reported with the trap's location code, and the caller goes on with its
// next step. Returns false when the work failed.
template <typename Work>
bool runTrapped(Program& program, const QString& location, Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        reportFailure(program, InternalError, failure.what(), location);
        return false;
    }
}

}  // namespace vorbix
