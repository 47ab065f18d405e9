/*
 * Exercises ForwardRequests, the listener on the running copy's local socket, and the
 * askRunningCopyForward call that reaches it. Each test function gets a fresh temporary folder
 * whose socket path comes from runningCopySocket. Each test counts how often the raise callback
 * runs. The tests cover which bytes make a caller count as a request and how soon callers are
 * dropped. They also check the cap on callers heard at once and recovery after accept() fails for
 * lack of descriptors. Finally they check that a folder or regular file already at the socket path
 * is reported as a fault and left in place.
 */
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/running_copy.h"

using namespace vorbix;

// Lets the Reason enum be a column of the data-driven test.
Q_DECLARE_METATYPE(vorbix::SingleCopyFault::Reason)

namespace {

// Milliseconds allowed for connecting and for a caller dropped on its bytes rather than its time.
constexpr int Fast = 1000;

}  // namespace

// The running copy's socket, as any other process of the player may reach
// it: a caller is heard for a few bytes and a short while, a few at once, and
// the socket stays open whatever its callers did.
class ForwardRequestsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // init runs before every test function, so each gets its own folder and socket path and a
        // zero count.
        folder = std::make_unique<QTemporaryDir>();
        socket = runningCopySocket(folder->path());
        raised = 0;
    }

    void callerIsDroppedAfterItsBytesOrItsTime_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("raises");
        // True when the caller should be kept for the whole CallerTimeMs before being dropped,
        // false when its bytes end it at once.
        QTest::addColumn<bool>("heardToTheEnd");
        QTest::newRow("the request") << QByteArray("forward\n") << 1 << false;
        // One raise only: the caller is dropped after the first full line, whatever follows.
        QTest::newRow("the request and more") << QByteArray("forward\nforward\n") << 1 << false;
        // The request must be the very start of what is sent, so a stray leading byte means no
        // raise.
        QTest::newRow("other bytes before the request") << QByteArray("xforward\n") << 0 << false;
        // 4 << 20 is 4194304 bytes with no line end; the caller must be dropped quickly on size,
        // not on time.
        QTest::newRow("a flood without a line end") << QByteArray(4 << 20, 'f') << 0 << false;
        QTest::newRow("silence") << QByteArray() << 0 << true;
        // An incomplete line neither raises nor ends the wait early.
        QTest::newRow("half of the request") << QByteArray("forw") << 0 << true;
    }

    void callerIsDroppedAfterItsBytesOrItsTime()
    {
        QFETCH(QByteArray, sent);
        QFETCH(int, raises);
        QFETCH(bool, heardToTheEnd);
        ForwardRequests requests(socket, [this] { ++raised; });
        QLocalSocket caller;
        caller.connectToServer(socket);
        QVERIFY(caller.waitForConnected(Fast));
        QElapsedTimer heard;
        heard.start();
        caller.write(sent);

        // The server, not the caller, closes the connection; up to three caller times are allowed
        // for that.
        QTRY_COMPARE_WITH_TIMEOUT(caller.state(), QLocalSocket::UnconnectedState, 3 * ForwardRequests::CallerTimeMs);
        if (heardToTheEnd)
            QVERIFY(heard.elapsed() >= ForwardRequests::CallerTimeMs - 200);
        else
            QVERIFY(heard.elapsed() < Fast);
        QCOMPARE(raised, raises);
    }

    void onlyAFewCallersAreHeardAtOnce()
    {
        ForwardRequests requests(socket, [this] { ++raised; });
        std::vector<std::unique_ptr<QLocalSocket>> callers;
        // Four times as many callers as may be heard at once, all silent.
        for (int i = 0; i < 4 * ForwardRequests::MostCallers; ++i) {
            callers.push_back(std::make_unique<QLocalSocket>());
            callers.back()->connectToServer(socket);
        }
        const auto connected = [&callers] {
            return std::count_if(callers.begin(), callers.end(),
                                 [](const auto& caller) { return caller->state() != QLocalSocket::UnconnectedState; });
        };
        // Within Fast, callers past the cap must have been turned away.
        QTRY_VERIFY_WITH_TIMEOUT(connected() <= ForwardRequests::MostCallers, Fast);
        QTest::qWait(ForwardRequests::CallerTimeMs / 2);
        // Half a caller time later the cap still holds, so no extra caller was let in as others
        // waited.
        QVERIFY(connected() <= ForwardRequests::MostCallers);
        // The silent ones gone, the next caller is heard.
        QTRY_COMPARE_WITH_TIMEOUT(connected(), 0, 3 * ForwardRequests::CallerTimeMs);
        // A fresh request is then heard and raises the window once.
        QVERIFY(askRunningCopyForward(socket));
        QTRY_COMPARE(raised, 1);
    }

    // With no descriptor left, accept() fails and Qt closes the server and
    // deletes its socket; once descriptors are free again, it listens anew.
    void failedAcceptDoesNotEndTheListening()
    {
        ForwardRequests requests(socket, [this] { ++raised; });
        // Made before the limit drops, so connecting needs no new descriptor.
        const int caller = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(caller >= 0);
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
        // dup returns the lowest free descriptor; closing it again leaves that number as the first
        // a new descriptor would take.
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        rlimit none = saved;
        // With the soft limit at that number no new descriptor can be opened. For example, with 0
        // to 9 in use, dup gives 10 and the limit becomes 10, so the server's accept fails.
        none.rlim_cur = static_cast<rlim_t>(lowestFree);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &none), 0);
        // Returns 0 as the connection completes in the listen backlog, before the server tries to
        // accept it.
        const int connected = connectTo(caller, socket);
        // Lets the event loop try the accept while descriptors are exhausted.
        QTest::qWait(300);
        // Restored before the result is checked, so a failed comparison cannot leave the process
        // short of descriptors.
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &saved), 0);
        ::close(caller);
        QCOMPARE(connected, 0);

        QElapsedTimer waited;
        waited.start();
        bool asked = false;
        // Retries every 100 ms for up to three listening-check periods, giving the server time to
        // listen again.
        while (!(asked = askRunningCopyForward(socket)) && waited.elapsed() < 3 * ForwardRequests::ListeningCheckMs)
            QTest::qWait(100);
        QVERIFY(asked);
        QTRY_COMPARE(raised, 1);
    }

    void folderOrFileAtTheSocketIsSaid_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<SingleCopyFault::Reason>("reason");
        QTest::newRow("a folder") << true << SingleCopyFault::Reason::Folder;
        QTest::newRow("a regular file") << false << SingleCopyFault::Reason::RegularFile;
    }

    void folderOrFileAtTheSocketIsSaid()
    {
        QFETCH(bool, folder);
        QFETCH(SingleCopyFault::Reason, reason);
        if (folder) {
            QVERIFY(QDir().mkdir(socket));
        } else {
            QFile file(socket);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the player's own");
        }
        ForwardRequests requests(socket, [this] { ++raised; });
        // The fault names the socket as its place, the kind of thing found there and its path.
        const SingleCopyFault expected{SingleCopyFault::Place::Socket, reason, socket, {}};
        QVERIFY(requests.fault() == expected);
        // Whatever was at the path is left as it was, not removed.
        QCOMPARE(QFileInfo(socket).isDir(), folder);
        QCOMPARE(QFileInfo(socket).isFile(), !folder);
    }

private:
    // Connects a raw descriptor, so no Qt socket has to open a new descriptor under the lowered
    // limit.
    static int connectTo(int descriptor, const QString& path)
    {
        // Zero-initialised, so the copied path is followed by a terminating zero.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        return ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }

    std::unique_ptr<QTemporaryDir> folder;
    QString socket;
    int raised = 0;
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(ForwardRequestsTest)
#include "forward_requests_test.moc"
