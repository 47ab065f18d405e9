#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

#include "game/files/play_folder.h"

using namespace vorbix;

namespace {

// The user a test runs as when it runs as root, who may write nothing that
// the test does not give him.
constexpr uid_t OrdinaryUser = 65534;

// Where a start played and why, as a process of its own reported it.
struct Outcome {
    QString path;
    QString fault;
    QString deliveredLists;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << "{" << outcome.path.toStdString() << " | " << outcome.fault.toStdString() << " | "
         << outcome.deliveredLists.toStdString() << "}";
}

// One start in a process of its own, with the case's environment, as an
// ordinary user: write access is then what the folders allow, even for a
// test that runs as root.
Outcome startInOwnProcess(const std::function<void()>& environment, const QString& current, const QString& delivered)
{
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (geteuid() == 0 && (setgid(OrdinaryUser) != 0 || setuid(OrdinaryUser) != 0)) _exit(2);
        environment();
        if (chdir(QFile::encodeName(current).constData()) != 0) _exit(3);
        const PlayFolder folder = preparePlayFolder(current, delivered, playerDataFolder());
        const QByteArray report = (QStringList{folder.path, folder.dataFolderFault, folder.deliveredLists}.join('\n')).toUtf8();
        const bool sent = write(channel[1], report.constData(), report.size()) == report.size();
        _exit(sent ? 0 : 4);
    }
    close(channel[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start's process failed: " << status;
    const QStringList fields = QString::fromUtf8(report).split('\n');
    return fields.size() == 3 ? Outcome{fields[0], fields[1], fields[2]} : Outcome{};
}

}  // namespace

// When the player's data folder cannot be made, the run stays in the current
// folder, says why, and reads the delivered lists; nothing is made elsewhere.
TEST(DataFolderFault, EachWayTheDataFolderFailsIsToldAndTheDeliveredListsAreRead)
{
    QTemporaryDir root;
    // The ordinary user goes through the test's folders, and writes in the home folder.
    QFile(root.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther);
    const QString current = root.filePath(QStringLiteral("current"));
    const QString delivered = root.filePath(QStringLiteral("delivered"));
    const QString home = root.filePath(QStringLiteral("home"));
    const QString share = home + QStringLiteral("/.local/share");
    QDir().mkpath(current);
    QDir().mkpath(delivered);
    QFile list(QDir(delivered).filePath(QStringLiteral("vorbix1.ret")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.close();

    const auto setHome = [&] {
        qputenv("HOME", QFile::encodeName(home));
        qunsetenv("XDG_DATA_HOME");
    };
    struct Case {
        const char* what;
        std::function<void()> shape;
        std::function<void()> environment;
        Outcome expected;
    };
    const std::vector<Case> cases{
        {"no write access to ~/.local/share",
         [&] {
             QDir().mkpath(share);
             QFile(share).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                         QFileDevice::ExeOther);
         },
         setHome,
         {current, QStringLiteral("the data folder %1/vorbix can not be made (Permission denied)").arg(share),
          delivered}},
        {"HOME unset",
         [] {},
         [] {
             qunsetenv("HOME");
             qunsetenv("XDG_DATA_HOME");
         },
         {current, QStringLiteral("no home folder is set (HOME)"), delivered}},
        {"a symlink loop",
         [&] {
             QDir().mkpath(home + QStringLiteral("/.local"));
             QFile::link(share, share);
         },
         setHome,
         {current,
          QStringLiteral("the data folder %1/vorbix can not be made (Too many levels of symbolic links)").arg(share),
          delivered}},
        {"a relative XDG_DATA_HOME, ignored",
         [] {},
         [&] {
             qputenv("HOME", QFile::encodeName(home));
             qputenv("XDG_DATA_HOME", "data");
         },
         {share + QStringLiteral("/vorbix"), {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        QFile(home).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                   QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        c.shape();

        EXPECT_EQ(startInOwnProcess(c.environment, current, delivered), c.expected);
        EXPECT_TRUE(QDir(current).isEmpty()) << "the current folder was written into";
    }
}
