/*
 * Checks that FileOpener passes the file's absolute path to the desktop's xdg-open, and calls its
 * callback only when the opener exits non-zero. Each row writes a shell script under that name
 * into a temporary folder and puts that folder first on PATH. The script records its first
 * argument in a file and exits with the row's status.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/file_opener.h"

using namespace vorbix;

// The desktop's opener, stood in for by a script of the same name first on
// the PATH: its exit status says whether a program took the file.
class FileOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void toldOnlyWhenNoProgramOpenedTheFile_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("told");
        QTest::newRow("opened") << 0 << false;
        // Any non-zero status, whatever its cause, must lead to the callback.
        QTest::newRow("no program for the type") << 3 << true;
        QTest::newRow("the program failed") << 4 << true;
    }

    void toldOnlyWhenNoProgramOpenedTheFile()
    {
        QFETCH(int, status);
        QFETCH(bool, told);
        QTemporaryDir folder;
        const QString asked = folder.filePath(QStringLiteral("asked"));
        QFile opener(folder.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // The script writes its first argument to the "asked" file, then exits with the row's
        // status.
        opener.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\nexit %2\n").arg(asked).arg(status).toUtf8());
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        // Prepended, so this script is found before any system xdg-open.
        qputenv("PATH", folder.path().toUtf8() + ':' + path);

        bool noProgram = false;
        FileOpener files;
        files.open(QStringLiteral("histori.txt"), [&] { noProgram = true; });
        // Restored straight after open, so the rest of the run sees the real PATH.
        qputenv("PATH", path);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(asked), 10000);
        // In rows that expect the callback, wait for it; the script can finish before the exit
        // status is seen.
        if (told) QTRY_VERIFY_WITH_TIMEOUT(noProgram, 10000);
        // Gives a late callback time to arrive, so the "opened" row truly shows it never comes.
        QTest::qWait(500);
        QCOMPARE(noProgram, told);
        QFile file(asked);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The relative name given to open is resolved against the current folder.
        QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), QDir::current().absoluteFilePath(QStringLiteral("histori.txt")));
    }
};

QTEST_MAIN(FileOpenerTest)
#include "file_opener_test.moc"
