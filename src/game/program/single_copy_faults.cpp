/*
 * Turns one fault from the platform's single-copy check into the text of a warning box. The first
 * sentence names the lock or socket that failed, chosen by the fault's reason and shown with the
 * platform's native separators. A blank line follows, then a sentence on what the fault means for
 * the run. A lock fault means the game cannot tell whether another copy runs; a socket fault means
 * a later start cannot bring this window forward.
 */
#include "game/program/single_copy_faults.h"

#include <QCoreApplication>
#include <QDir>

#include "model/line_break.h"

namespace vorbix {

namespace {

QString lockText(const SingleCopyFault& fault, const QString& path)
{
    using Reason = SingleCopyFault::Reason;
    switch (fault.reason) {
    case Reason::Folder:
        return QCoreApplication::translate("SingleCopy", "There is a folder at %1, where the game's lock should be.")
            .arg(path);
    // A plain file and something that is not the game's lock get the same words.
    case Reason::RegularFile:
    case Reason::NotALock:
        return QCoreApplication::translate("SingleCopy", "The file %1 is not a lock of the game.").arg(path);
    case Reason::NoPermission:
        return QCoreApplication::translate("SingleCopy", "The lock %1 cannot be made: its folder may not be written.")
            .arg(path);
    // Other, like any reason not named in the switch, takes the general sentence below.
    case Reason::Other: break;
    }
    return QCoreApplication::translate("SingleCopy", "The lock %1 cannot be made.").arg(path);
}

QString socketText(const SingleCopyFault& fault, const QString& path)
{
    using Reason = SingleCopyFault::Reason;
    switch (fault.reason) {
    case Reason::Folder:
        return QCoreApplication::translate("SingleCopy", "There is a folder at %1, where the game's socket should be.")
            .arg(path);
    case Reason::RegularFile:
    case Reason::NotALock:
        return QCoreApplication::translate("SingleCopy", "There is a file at %1, where the game's socket should be.")
            .arg(path);
    // A permission fault and Other both end with the platform's own detail after the path.
    case Reason::NoPermission:
    case Reason::Other: break;
    }
    return QCoreApplication::translate("SingleCopy", "The socket %1 cannot be opened: %2").arg(path, fault.detail);
}

}  // namespace

QString singleCopyFaultText(const SingleCopyFault& fault)
{
    const QString path = QDir::toNativeSeparators(fault.path);
    // Any place other than Lock is read as the socket.
    if (fault.place == SingleCopyFault::Place::Lock)
        return lockText(fault, path) + LineBreak + LineBreak +
               QCoreApplication::translate(
                   "SingleCopy", "Vorbix cannot tell whether another copy of it is running; the game starts all the same.");
    return socketText(fault, path) + LineBreak + LineBreak +
           QCoreApplication::translate("SingleCopy", "A later start of Vorbix cannot bring this window to the front.");
}

}  // namespace vorbix
