/*
 * Tests the launcher that finds and starts the desktop's default browser through the xdg
 * command-line tools. Each test gets a fresh folder as its whole PATH, holding only the scripts
 * that row needs, and the system PATH is restored after each test. The rows cover a default read
 * from the settings tool, a fallback to the MIME association, blank or failing answers, and
 * missing tools. The opener is also checked to make sure it receives the address as a single
 * argument.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "xdg_browser_launcher.h"

using namespace website;

// The desktop tools are replaced by small scripts on a PATH of their own.
class XdgBrowserLauncherTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tools;
    QByteArray systemPath;

    void addTool(const QString& name, const QString& body)
    {
        QFile script(QDir(tools->path()).filePath(name));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Builds a script body that prints the answer and exits with the given code. A \n in the
    // answer reaches printf, which turns it into a newline.
    static QString answering(const QString& answer, int exitCode)
    {
        return QStringLiteral("printf '%1'\nexit %2").arg(answer).arg(exitCode);
    }

    static QString readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase() { systemPath = qgetenv("PATH"); }

    void init()
    {
        tools = std::make_unique<QTemporaryDir>();
        QVERIFY(tools->isValid());
        qputenv("PATH", QFile::encodeName(tools->path()));
    }

    void cleanup() { qputenv("PATH", systemPath); }

    void findsTheDefaultBrowser_data()
    {
        QTest::addColumn<QString>("settingsTool");
        QTest::addColumn<QString>("mimeTool");
        QTest::addColumn<bool>("registered");
        // A blank answer counts as no browser. A failing settings tool means no browser only when
        // the MIME tool also gives nothing.
        QTest::newRow("desktop setting") << answering("browser.desktop\\n", 0) << QString() << true;
        QTest::newRow("unknown desktop, association found")
            << answering("", 3) << answering("browser.desktop\\n", 0) << true;
        QTest::newRow("setting fails with text, no association")
            << answering("xdg-settings: unknown desktop environment\\n", 3) << answering("", 0) << false;
        QTest::newRow("nothing registered") << answering("\\n", 0) << answering("", 0) << false;
        QTest::newRow("no desktop tools") << QString() << QString() << false;
    }

    void findsTheDefaultBrowser()
    {
        QFETCH(QString, settingsTool);
        QFETCH(QString, mimeTool);
        QFETCH(bool, registered);
        if (!settingsTool.isEmpty()) addTool(QStringLiteral("xdg-settings"), settingsTool);
        if (!mimeTool.isEmpty()) addTool(QStringLiteral("xdg-mime"), mimeTool);
        QCOMPARE(XdgBrowserLauncher().browserRegistered(), registered);
    }

    void handsTheAddressAsOneArgument()
    {
        const QString received = QDir(tools->path()).filePath(QStringLiteral("received"));
        // The fake opener writes each argument followed by "|", so a single trailing "|" proves
        // the address reached it as one argument, spaces, & and $(x) included, in encoded form and
        // not expanded by a shell.
        addTool(QStringLiteral("xdg-open"),
                QStringLiteral("for argument in \"$@\"; do printf '%s|' \"$argument\"; done > '%1'").arg(received));
        const QUrl page(QStringLiteral("https://www.example.org/engpage.htm?a=1&b=two words;c=$(x)"));
        QVERIFY(XdgBrowserLauncher().openPage(page));
        QTRY_COMPARE(readAll(received), page.toString(QUrl::FullyEncoded) + QLatin1Char('|'));
    }

    void missingOpenerIsALaunchFailure()
    {
        // init left a PATH with no xdg-open on it, so the opener cannot start and openPage reports
        // false.
        QVERIFY(!XdgBrowserLauncher().openPage(QUrl(QStringLiteral("https://www.example.org/engpage.htm"))));
    }
};

QTEST_MAIN(XdgBrowserLauncherTest)
#include "xdg_browser_launcher_test.moc"
