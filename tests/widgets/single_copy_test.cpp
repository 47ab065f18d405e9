#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/qt_platform.h"

using namespace vorbix;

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
};

QTEST_MAIN(SingleCopyTest)
#include "single_copy_test.moc"
