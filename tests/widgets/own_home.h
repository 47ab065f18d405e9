#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace vorbix::testing {

// Points HOME and the XDG folders into `root`, before Qt reads them: the test
// never reads nor writes the player's own folders, nor meets his running game.
inline void useOwnHome(const QString& root)
{
    const QDir base(root);
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = base.filePath(QString::fromLatin1(name).toLower());
        base.mkpath(folder);
        qputenv(name, QFile::encodeName(folder));
    }
    QFile::setPermissions(base.filePath(QStringLiteral("xdg_runtime_dir")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace vorbix::testing

// QTEST_MAIN, with the folders of a home of the test's own.
#define VORBIX_TEST_MAIN_AT_OWN_HOME(TestClass)               \
    int main(int argc, char* argv[])                          \
    {                                                         \
        const QTemporaryDir home;                             \
        vorbix::testing::useOwnHome(home.path());             \
        QApplication application(argc, argv);                 \
        TestClass test;                                       \
        return QTest::qExec(&test, argc, argv);               \
    }
