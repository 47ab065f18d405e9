/*
 * Tests the window shown while a web page is opened. It asks a browser launcher to open the page,
 * warns in a message box if no browser is registered or the page fails to open, and then ends
 * through the callback it was given. A scripted launcher stands in for the browser, and a polling
 * timer records and closes each box so the run needs no hands. The window's two timers are found
 * by object name to check their order, and placement and size are checked against fixed numbers.
 */
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>
#include <vector>

#include "browser_launcher.h"
#include "connect_window.h"

using namespace website;

namespace {

// A launcher whose answers are set per row. It records every page it is asked to open so the test
// can count launches.
class ScriptedLauncher : public BrowserLauncher {
public:
    ScriptedLauncher(bool registered, bool starts) : registered(registered), starts(starts) {}

    bool browserRegistered() override { return registered; }
    bool openPage(const QUrl& page) override
    {
        opened.push_back(page);
        return starts;
    }

    bool registered;
    bool starts;
    std::vector<QUrl> opened;
};

// The state at the moment a box appeared, including whether the end timer was already running and
// how many ends had happened by then.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool endTimerRunning = false;
    int endsSoFar = 0;
};

}  // namespace

class ConnectWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir temporary;
    QByteArray systemTemporary;

    // Looks a timer up by its object name. A missing timer stops the whole run, since every later
    // check depends on it.
    static QTimer* timer(QWidget* window, const char* name)
    {
        auto* found = window->findChild<QTimer*>(QString::fromLatin1(name));
        if (!found) qFatal("no timer %s", name);
        return found;
    }

    // Notes the next message box, then closes it with its OK button.
    void answerBoxes(std::optional<SeenBox>& seen, QWidget* window, const int& ends)
    {
        // Checks every 10 ms for a modal box. The timer is a child of the window, so it goes away
        // with the window, and ends is read by reference so the snapshot holds the count at that
        // moment.
        auto* poll = new QTimer(window);
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, window, [&seen, window, &ends] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen = SeenBox{box->windowTitle(), box->text(), box->icon(), timer(window, "TimEnd")->isActive(), ends};
            box->button(QMessageBox::Ok)->click();
        });
        poll->start();
    }

private slots:
    // Whatever the launcher does, nothing may be left behind in the temporary directory.
    void initTestCase()
    {
        QVERIFY(temporary.isValid());
        // TMPDIR points at a private folder, so anything written to the temporary path lands there
        // and can be checked for emptiness after each row. The comparison confirms that Qt picked
        // up the new path.
        systemTemporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        QCOMPARE(QDir::tempPath(), QDir(temporary.path()).canonicalPath());
    }

    void cleanupTestCase() { qputenv("TMPDIR", systemTemporary); }

    void opensThePageOrWarnsThenEnds_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("launches");
        // When no browser is registered, the launcher is never asked to open the page, hence zero
        // launches. A browser that fails to start is still asked once.
        QTest::newRow("browser started: nothing said") << true << true << QString() << QString() << 1;
        QTest::newRow("no browser registered") << false << true << QStringLiteral("Browser Not Found")
                                               << QStringLiteral("Could not your Browser") << 0;
        QTest::newRow("browser fails to start") << true << false << QStringLiteral("URL Failed")
                                                << QStringLiteral("Web Page not Opened") << 1;
    }

    void opensThePageOrWarnsThenEnds()
    {
        QFETCH(bool, registered);
        QFETCH(bool, starts);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, launches);
        ScriptedLauncher launcher(registered, starts);
        int ends = 0;
        ConnectWindow window(launcher, [&ends] { ++ends; });
        window.show();
        QTimer* timConnect = timer(&window, "TimConnect");
        QTimer* timEnd = timer(&window, "TimEnd");
        QVERIFY(timConnect->isActive());
        QCOMPARE(timConnect->interval(), 100);
        QVERIFY(!timEnd->isActive());
        std::optional<SeenBox> seen;
        answerBoxes(seen, &window, ends);

        // TimEnd must start with a one-second interval after TimConnect's 100 ms tick and any box;
        // the callback must not have run yet, and it then runs exactly once within three seconds.
        QTRY_VERIFY(timEnd->isActive());
        QCOMPARE(timEnd->interval(), 1000);
        QVERIFY(!timConnect->isActive());
        QCOMPARE(ends, 0);
        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 3000);

        QCOMPARE(int(launcher.opened.size()), launches);
        for (const QUrl& page : launcher.opened) QCOMPARE(page, QUrl(QStringLiteral("https://www.example.org/engpage.htm")));
        QCOMPARE(seen.has_value(), !title.isEmpty());
        if (seen) {
            QCOMPARE(seen->title, title);
            QCOMPARE(seen->text, text);
            QCOMPARE(seen->icon, QMessageBox::Warning);
            QVERIFY2(!seen->endTimerRunning && seen->endsSoFar == 0, "the second runs from the closing of the box");
        }
        QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void sitsInTheUpperLeftQuarter_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("expected");
        // The window sits a quarter of the free space from the screen's origin, rounded down:
        // (1280 − 298) / 4 = 245 and (1024 − 74) / 4 = 237. On the right-hand screen, x is 1920 +
        // (1920 − 298) / 4 = 2325.
        QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << QSize(298, 74) << QPoint(245, 237);
        QTest::newRow("odd free space rounds down") << QRect(0, 0, 801, 601) << QSize(298, 74) << QPoint(125, 131);
        QTest::newRow("second screen on the right") << QRect(1920, 0, 1920, 1080) << QSize(298, 74) << QPoint(2325, 251);
    }

    void sitsInTheUpperLeftQuarter()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, expected);
        QCOMPARE(ConnectWindow::placeOnScreen(screen, window), expected);
    }

    void showsTheAddressInABorderlessWhiteWindow()
    {
        ScriptedLauncher launcher(true, true);
        ConnectWindow window(launcher, [] {});
        window.show();
        const QScreen* screen = window.screen();
        // Sizes are checked in twips (1440 per inch) divided by ten. At 96 dots per inch a pixel
        // is 15 twips, so a window of 298 × 74 pixels gives 447 × 111.
        const qreal twipsPerPixel = 1440 / screen->logicalDotsPerInch();
        QCOMPARE(qRound(window.width() * twipsPerPixel / 10), 447);
        QCOMPARE(qRound(window.height() * twipsPerPixel / 10), 111);
        QCOMPARE(window.pos(), ConnectWindow::placeOnScreen(screen->availableGeometry(), window.size()));
        QVERIFY(window.geometry().center() != screen->availableGeometry().center());
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));

        auto* frame = window.findChild<QGroupBox*>(QStringLiteral("FraConnect"));
        QVERIFY(frame);
        QCOMPARE(frame->title(), QStringLiteral("Connect to :"));
        auto* address = frame->findChild<QLabel*>(QStringLiteral("LblUrl"));
        QVERIFY(address);
        QVERIFY(address->text().endsWith(QStringLiteral("/engpage.htm")));
        QVERIFY(address->isVisible());
    }
};

QTEST_MAIN(ConnectWindowTest)
#include "connect_window_test.moc"
