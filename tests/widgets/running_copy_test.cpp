#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "own_home.h"
#include "platform/qt_platform.h"
#include "platform/running_copy.h"

using namespace vorbix;

// A second start finds the running copy through the lock in the runtime
// folder and brings its window to the front, from behind another window or
// out of the task bar.
class RunningCopyTest : public QObject {
    Q_OBJECT

private slots:
    void laterStartBringsTheGameWindowForward_data()
    {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("behind another window") << false;
        QTest::newRow("minimised") << true;
    }

    void laterStartBringsTheGameWindowForward()
    {
        QFETCH(bool, minimised);
        QtPlatform running;
        QVERIFY(!running.anotherCopyRunning());
        QWidget game;
        game.setObjectName(QStringLiteral("FrmVorbix"));
        game.resize(400, 300);
        game.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game));
        QWidget other;
        other.resize(600, 500);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        if (minimised) {
            game.showMinimized();
            QTRY_VERIFY(game.isMinimized());
        }

        QtPlatform later;
        QVERIFY(later.anotherCopyRunning());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &game, 10000);
        // The manager may tell the window it is active before it tells it is no longer minimised.
        QTRY_VERIFY(!game.isMinimized());
    }

    // A crashed copy leaves its socket behind; the next copy to hold the lock answers all the same.
    void socketOfACrashedCopyIsTakenOver()
    {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        const QString socket = runningCopySocket(runtime);
        leaveSocketBehind(socket);
        QtPlatform running;
        QVERIFY(!running.anotherCopyRunning());
        QVERIFY(running.singleCopyFaults().empty());
        QVERIFY(askRunningCopyForward(socket));
    }

private:
    // What a crash leaves: the socket bound, its file kept, no one listening.
    static void leaveSocketBehind(const QString& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(static_cast<std::size_t>(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        const int bound = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(bound >= 0);
        QCOMPARE(::bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(bound);
        QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
    }
};

VORBIX_TEST_MAIN_AT_OWN_HOME(RunningCopyTest)
#include "running_copy_test.moc"
