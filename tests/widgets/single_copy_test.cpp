#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/qt_platform.h"

using namespace vorbix;

Q_DECLARE_METATYPE(vorbix::SingleCopyFault::Reason)

// The lock that keeps a second copy from running lives in the desktop's
// runtime folder of the session: a run with a runtime folder of its own,
// as every test has, never meets the lock of a game the player has open.
class SingleCopyTest : public QObject {
    Q_OBJECT

private slots:
    void lockFollowsTheRuntimeFolder()
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir session;
        QTemporaryDir otherSession;
        for (QTemporaryDir* folder : {&session, &otherSession})
            QFile(folder->path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(session.path()));
        QtPlatform first;
        QVERIFY(!first.anotherCopyRunning());
        QVERIFY(QFileInfo::exists(session.filePath(QStringLiteral("vorbix.lock"))));
        QtPlatform second;
        QVERIFY(second.anotherCopyRunning());

        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(otherSession.path()));
        QtPlatform elsewhere;
        QVERIFY(!elsewhere.anotherCopyRunning());

        qputenv("XDG_RUNTIME_DIR", saved);
    }

    // Only a lock that names a running process is another copy; anything else
    // at the lock's place is said, and the game starts.
    void somethingElseAtTheLockIsNoRunningCopy_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<SingleCopyFault::Reason>("reason");
        QTest::newRow("a folder") << true << QByteArray() << SingleCopyFault::Reason::Folder;
        QTest::newRow("a file of other words") << false << QByteArray("not a lock\n") << SingleCopyFault::Reason::NotALock;
        QTest::newRow("an empty file") << false << QByteArray() << SingleCopyFault::Reason::NotALock;
    }

    void somethingElseAtTheLockIsNoRunningCopy()
    {
        QFETCH(bool, folder);
        QFETCH(QByteArray, content);
        QFETCH(SingleCopyFault::Reason, reason);
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir session;
        QFile(session.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString lock = session.filePath(QStringLiteral("vorbix.lock"));
        if (folder) {
            QVERIFY(QDir().mkdir(lock));
        } else {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(session.path()));
        QtPlatform platform;
        QVERIFY(!platform.anotherCopyRunning());
        const std::vector<SingleCopyFault> expected{{SingleCopyFault::Place::Lock, reason, lock, {}}};
        QVERIFY(platform.singleCopyFaults() == expected);
        // Left as it was: the player may want to see what it is.
        QCOMPARE(QFileInfo(lock).isDir(), folder);
        qputenv("XDG_RUNTIME_DIR", saved);
    }
};

QTEST_MAIN(SingleCopyTest)
#include "single_copy_test.moc"
