/*
 * Checks that each failure of the single-copy check, in either its lock or its socket, is told in
 * one warning box, and that start-up still succeeds. The scripted platform's copyFaults hands the
 * given fault to the program. A fresh folder, platform and program are built for each case, so
 * boxes from one case never count in another. The box text names the path and the reason; for the
 * socket's Other reason it also adds the extra message carried in the fault's last field.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "game/program/program.h"
#include "game/program/startup.h"
#include "platform/scripted_platform.h"

using namespace vorbix;

namespace {

using Where = SingleCopyFault::Place;
using Reason = SingleCopyFault::Reason;

struct FaultCase {
    SingleCopyFault fault;
    QString said;
};

}  // namespace

// A lock or a socket that failed for another reason than a running copy is
// said in a box with its reason, and the game starts all the same.
TEST(SingleCopyFaults, EachIsSaidAndTheGameStarts)
{
    // The lock's closing sentence says the game starts anyway; the socket's says only that a later
    // start cannot bring this window forward.
    const QString lockEnd = QStringLiteral("\r\n\r\nVorbix cannot tell whether another copy of it is running; the "
                                           "game starts all the same.");
    const QString socketEnd = QStringLiteral("\r\n\r\nA later start of Vorbix cannot bring this window to the front.");
    const std::vector<FaultCase> cases{
        {{Where::Lock, Reason::Folder, QStringLiteral("/run/user/7/vorbix.lock"), {}},
         QStringLiteral("There is a folder at /run/user/7/vorbix.lock, where the game's lock should be.") + lockEnd},
        {{Where::Lock, Reason::NotALock, QStringLiteral("/r/vorbix.lock"), {}},
         QStringLiteral("The file /r/vorbix.lock is not a lock of the game.") + lockEnd},
        {{Where::Lock, Reason::NoPermission, QStringLiteral("/r/vorbix.lock"), {}},
         QStringLiteral("The lock /r/vorbix.lock cannot be made: its folder may not be written.") + lockEnd},
        {{Where::Lock, Reason::Other, QStringLiteral("/r/vorbix.lock"), {}},
         QStringLiteral("The lock /r/vorbix.lock cannot be made.") + lockEnd},
        {{Where::Socket, Reason::Folder, QStringLiteral("/r/vorbix.socket"), {}},
         QStringLiteral("There is a folder at /r/vorbix.socket, where the game's socket should be.") + socketEnd},
        {{Where::Socket, Reason::RegularFile, QStringLiteral("/r/vorbix.socket"), {}},
         QStringLiteral("There is a file at /r/vorbix.socket, where the game's socket should be.") + socketEnd},
        {{Where::Socket, Reason::Other, QStringLiteral("/r/vorbix.socket"), QStringLiteral("Address in use")},
         QStringLiteral("The socket /r/vorbix.socket cannot be opened: Address in use") + socketEnd},
    };
    for (const FaultCase& shown : cases) {
        QTemporaryDir folder;
        ScriptedPlatform platform;
        platform.copyFaults = {shown.fault};
        // The folder is empty, so reading the settings also fails and shows its own box after the
        // fault's.
        Program program{platform, folder.path()};
        // The fault's box, then the one of the settings this empty folder lacks.
        platform.queueAnswer(MessageAnswer::Ok);
        platform.queueAnswer(MessageAnswer::Ok);

        // Start-up must succeed whatever the fault.
        ASSERT_TRUE(beginStartUp(program)) << shown.said.toStdString();

        // Exactly the fault's box and the settings box are shown; only the first, the fault's, is
        // checked for text, title and warning icon.
        ASSERT_EQ(platform.shown.size(), 2u);
        EXPECT_EQ(platform.shown[0].text, shown.said);
        EXPECT_EQ(platform.shown[0].title, QStringLiteral("Vorbix"));
        EXPECT_EQ(platform.shown[0].icon, MessageIcon::Warning);
    }
}
