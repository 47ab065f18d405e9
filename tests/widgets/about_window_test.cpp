#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "platform/twips.h"
#include "ui/about_window.h"

using namespace vorbix;

// Lets a std::function be stored in a QtTest data column and fetched with QFETCH; without it the
// closing actions of ownerTakesNoInputUntilClosed would not compile.
Q_DECLARE_METATYPE(std::function<void(vorbix::AboutWindow*)>)

class AboutWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> owner;
    // Owned by owner as its Qt child, so it is destroyed with it in cleanup; usable only between
    // init and cleanup.
    QPushButton* ownerButton = nullptr;

    // Looks a control up by object name among all descendants; qFatal aborts the whole run rather
    // than failing one test, so a missing control is never dereferenced.
    template <typename Widget>
    static Widget* child(QWidget* window, const char* name)
    {
        auto* found = window->findChild<Widget*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

    static QString text(QWidget* window, const char* name) { return child<QLabel>(window, name)->text(); }

    // Through the window system, as a user's click, so that modality applies.
    void clickOwnerButton()
    {
        // The button's geometry is in the owner's coordinates, which are the window's since the
        // owner is top-level: with the button at (20, 20, 120, 40) the click lands at (79, 39).
        QTest::mouseClick(owner->windowHandle(), Qt::LeftButton, {}, ownerButton->geometry().center());
    }

    // A window that is never exposed only gives a warning, so the caller still gets the pointer;
    // the QPointer turns null once the window is deleted, which ownerTakesNoInputUntilClosed
    // relies on.
    QPointer<AboutWindow> openOverOwner()
    {
        QPointer<AboutWindow> about = showAboutWindow(owner.get());
        if (!QTest::qWaitForWindowExposed(about)) qWarning("about window not exposed");
        return about;
    }

private slots:
    // Runs before every test, so each starts with an owner that has never had a modal window over
    // it.
    void init()
    {
        owner = std::make_unique<QWidget>();
        owner->setGeometry(0, 0, 300, 200);
        ownerButton = new QPushButton(QStringLiteral("Command"), owner.get());
        ownerButton->setGeometry(20, 20, 120, 40);
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    }

    void cleanup() { owner.reset(); }

    void presentsTheProgram()
    {
        QPointer<AboutWindow> about = openOverOwner();
        QCOMPARE(about->windowTitle(), QStringLiteral("  "));
        QCOMPARE(about->size(), twipsToPixels(QSize(5400, 5300)));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(about->palette().color(QPalette::Window), QColor(224, 224, 224));
        // Centred on the screen, not over its owner; the window frame may shift it by a few pixels.
        const QPoint offCentre = about->geometry().center() - about->screen()->availableGeometry().center();
        // Manhattan length adds the absolute offsets: an offset of (3, -4) gives 7 and passes, (6,
        // 5) gives 11 and fails.
        QVERIFY2(offCentre.manhattanLength() <= 8, qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));

        QCOMPARE(text(about, "LblNom"), QStringLiteral("Vorbix"));
        QCOMPARE(text(about, "LblVersion"), QStringLiteral("Version 2.36"));
        QCOMPARE(text(about, "LblLine1"), QStringLiteral("Worvane software for one or two players."));
        QCOMPARE(text(about, "LblLine2"), QStringLiteral("Training mode  -  Duplicate mode"));
        QCOMPARE(text(about, "LblLine3"), QStringLiteral("Word-research  -  Utility program"));
        QCOMPARE(text(about, "LblLine4"), QStringLiteral("English, french, spanish dictionnary"));
        QCOMPARE(text(about, "LblRole1"), QStringLiteral("English translation"));
        QCOMPARE(text(about, "LblRole2"), QStringLiteral("Test software"));
        QCOMPARE(text(about, "LblRole3"), QStringLiteral("Programming"));
        // Exactly three labels inside the credits frame, nested ones included, since findChildren
        // searches recursively.
        QCOMPARE(child<QWidget>(about, "FraCredits")->findChildren<QLabel*>().size(), 3);
        QCOMPARE(child<QPushButton>(about, "CmdFerme")->text(), QStringLiteral("OK"));
        about->close();
    }

    void namesTheLicenceAndTheInstalledFileOnly_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed") << true;
        QTest::newRow("run from its build") << false;
    }

    // No address that leads nowhere: the licence, and the file of the licences where it is installed.
    void namesTheLicenceAndTheInstalledFileOnly()
    {
        QFETCH(bool, installed);
        QTemporaryDir prefix;
        const QString copyright = prefix.filePath(QStringLiteral("share/doc/vorbix/copyright"));
        if (installed) {
            // An empty file is enough, since only its existence is tested: opening for writing
            // creates it, and it is closed when the QFile leaves scope.
            QVERIFY(QDir().mkpath(QFileInfo(copyright).path()));
            QFile file(copyright);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QPointer<AboutWindow> about = new AboutWindow(owner.get(), copyright);
        about->open();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(text(about, "LblLicence"), QStringLiteral("Free software under the GNU GPL, version 3 or later"));
        auto* file = about->findChild<QLabel*>(QStringLiteral("LblCopyright"));
        QCOMPARE(file != nullptr, installed);
        if (installed) {
            // Shown with the platform's separators, backslashes on Windows.
            QCOMPARE(file->text(), QDir::toNativeSeparators(copyright));
            // The whole path fits the label's width, so none of it is cut off.
            QVERIFY(file->fontMetrics().horizontalAdvance(file->text()) <= file->width());
        }
        // Every label is scanned, the credits and the licence included.
        for (const QLabel* label : about->findChildren<QLabel*>())
            QVERIFY2(!label->text().contains(QLatin1String("example.")), qPrintable(label->text()));
        about->close();
    }

    void endsWithItsSeparator()
    {
        QPointer<AboutWindow> about = openOverOwner();
        const QRect separator = child<QFrame>(about, "LinSeparator")->geometry();
        // Widget y grows downward, so the separator must lie below the OK button, inside the
        // window and within 300 twips of its bottom edge.
        QVERIFY(separator.top() > child<QPushButton>(about, "CmdFerme")->geometry().bottom());
        QVERIFY(about->rect().contains(separator));
        QVERIFY(about->height() - separator.bottom() < twipsToPixels(300));
        about->close();
    }

    void ownerTakesNoInputUntilClosed_data()
    {
        // Three ways of closing, each a function run on the open window; the test body is the same
        // for all of them.
        QTest::addColumn<std::function<void(AboutWindow*)>>("closeIt");
        QTest::newRow("OK") << std::function<void(AboutWindow*)>(
            [](AboutWindow* about) { QTest::mouseClick(child<QPushButton>(about, "CmdFerme"), Qt::LeftButton); });
        QTest::newRow("Enter presses OK") << std::function<void(AboutWindow*)>(
            [](AboutWindow* about) { QTest::keyClick(about, Qt::Key_Return); });
        QTest::newRow("close box") << std::function<void(AboutWindow*)>([](AboutWindow* about) { about->close(); });
    }

    void ownerTakesNoInputUntilClosed()
    {
        QFETCH(std::function<void(AboutWindow*)>, closeIt);
        QSignalSpy pressed(ownerButton, &QPushButton::clicked);
        QPointer<AboutWindow> about = openOverOwner();

        QCOMPARE(QApplication::activeModalWidget(), about.data());
        // Sent through the window system, this click must be swallowed while the about window is
        // modal.
        clickOwnerButton();
        QCOMPARE(pressed.count(), 0);

        closeIt(about);
        // Polls until the window is actually deleted, not just hidden, since the QPointer turns
        // null only on deletion.
        QTRY_VERIFY(about.isNull());
        clickOwnerButton();
        // Once the about window is gone, the same click reaches the button.
        QCOMPARE(pressed.count(), 1);
    }
};

// Generates main, which creates the QApplication and runs every private slot with init and cleanup
// around each; the moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
