/*
 * Turns the error of a refused QLockFile into a SingleCopyFault, or into none when another process
 * holds the lock.
 */
#include "platform/lock_failure.h"

#include <QFileInfo>

namespace vorbix {

namespace {

SingleCopyFault lockFault(SingleCopyFault::Reason reason, const QString& path)
{
    return {SingleCopyFault::Place::Lock, reason, path, {}};
}

}  // namespace

std::optional<SingleCopyFault> lockFailure(const QLockFile& lock, const QString& path)
{
    using Reason = SingleCopyFault::Reason;
    switch (lock.error()) {
    case QLockFile::NoError: return std::nullopt;
    case QLockFile::LockFailedError: {
        // Something stands at the lock's place: a lock only when it names its process.
        qint64 process = 0;
        QString host;
        QString program;
        // Lock info that reads means a real lock held by another process, which is no fault.
        if (lock.getLockInfo(&process, &host, &program)) return std::nullopt;
        return lockFault(QFileInfo(path).isDir() ? Reason::Folder : Reason::NotALock, path);
    }
    case QLockFile::PermissionError: return lockFault(Reason::NoPermission, path);
    // An unknown error falls through to Other after the switch.
    case QLockFile::UnknownError: break;
    }
    return lockFault(Reason::Other, path);
}

}  // namespace vorbix
