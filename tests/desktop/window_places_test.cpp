#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "dictionary/word_list.h"
#include "game/program/game_start.h"
#include "game/program/program.h"
#include "platform/scripted_platform.h"
#include "platform/twips.h"
#include "ui/best_plays_window.h"
#include "ui/main_window.h"
#include "ui/play_area.h"
#include "ui/start_dialog.h"

using namespace vorbix;

namespace {

QString shown(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

bool framed(QWidget* window, int milliseconds)
{
    return QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, milliseconds);
}

// Shown, and placed by the window manager, its frame drawn. Qt keeps the frame
// it read until the window is next configured: read before the window manager
// took the window, it stays empty; a pixel's resize and back has it read again.
bool placed(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 15000)) return false;
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (framed(window, 2000)) return true;
        const QSize size = window->size();
        window->resize(size + QSize(1, 0));
        QTest::qWait(100);
        window->resize(size);
    }
    return framed(window, 2000);
}

}  // namespace

// Where the windows open on the screen the run was given, with no place kept
// from an earlier run: the main window at a share of the screen, the
// secondary windows beside it or where they hide least of the board and the racks.
class WindowPlacesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ScriptedPlatform> platform;
    std::unique_ptr<Program> program;
    QPointer<MainWindow> window;

    QRect room() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    QRect onScreen(const QRect& rect) const
    {
        return {window->playArea()->mapToGlobal(rect.topLeft()), rect.size()};
    }

    void openMainWindow()
    {
        window = new MainWindow(*program, GameStart{GameMode::Training, QStringLiteral("Anne"), QString(), 1});
        QVERIFY(placed(window));
        platform->advance(600);
    }

private slots:
    void initTestCase() { QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server only"); }

    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        platform = std::make_unique<ScriptedPlatform>();
        program = std::make_unique<Program>(*platform, folder->path());
        program->wordList = *WordList::fromText("RETAINS\r\nSTAINER\r\nAT\r\nTA\r\n", 4, {});
    }

    void cleanup()
    {
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != window.data() && other->parentWidget() == nullptr) delete other;
        delete window;
        program.reset();
    }

    // Whole on the screen, two thirds of it on a large one, never less than the layout at 100 %.
    void theFirstWindowTakesAShareOfTheScreen()
    {
        openMainWindow();
        const QSize normal = windowClientSize(11800, 8550);
        QVERIFY2(room().contains(window->frameGeometry()), qPrintable(shown(window->frameGeometry())));
        const qreal share = std::min(qreal(room().width()) / normal.width(), qreal(room().height()) / normal.height()) * 2 / 3;
        if (share >= 1.1) {
            QVERIFY2(window->scale() > share - 0.1 && window->scale() <= share, qPrintable(QString::number(window->scale())));
        } else if (room().contains(QRect(room().topLeft(), normal + QSize(20, 40)))) {
            QCOMPARE(window->size(), normal);
        }
        QVERIFY(qAbs(qreal(window->width()) / normal.width() - qreal(window->height()) / normal.height()) < 0.01);
    }

    void aSecondaryWindowOpensBesideOrHidesNeitherTheRackNorMostOfTheBoard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("best plays") << QStringLiteral("FrmBestPlays");
        QTest::newRow("unseen tiles") << QStringLiteral("FrmUnseen");
    }

    void aSecondaryWindowOpensBesideOrHidesNeitherTheRackNorMostOfTheBoard()
    {
        QFETCH(QString, name);
        openMainWindow();
        QWidget* secondary = nullptr;
        if (name == QLatin1String("FrmBestPlays")) {
            secondary = new BestPlaysWindow(*program);
        } else {
            QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("CmdUnseen")), Qt::LeftButton);
            secondary = window->findChild<QWidget*>(name);
        }
        QVERIFY(secondary && placed(secondary));
        const QRect frame = secondary->frameGeometry();
        const QRect mainFrame = window->frameGeometry();
        // A window taller than the screen keeps its title bar on it.
        const QRect held(frame.topLeft(), frame.size().boundedTo(room().size()));
        QVERIFY2(room().contains(held), qPrintable(shown(frame)));
        const PlayArea* area = window->playArea();
        const QRect rack = onScreen(area->slotRect(1, 1).united(area->slotRect(1, RackSize)));
        const QRect board = onScreen(area->squareRect(1).united(area->squareRect(SquareCount)));
        const bool roomBeside = std::max(mainFrame.left() - room().left(), room().right() - mainFrame.right()) >= frame.width();
        if (roomBeside)
            QVERIFY2(!frame.intersects(mainFrame), qPrintable(shown(frame) + QLatin1Char(' ') + shown(mainFrame)));
        else if (room().width() >= frame.width() + rack.width())
            QVERIFY2(!frame.intersects(rack), qPrintable(shown(frame) + QLatin1Char(' ') + shown(rack)));
        // No place on the screen hides less of the board and the rack, a window manager's few pixels aside.
        const auto hiddenShare = [&](const QRect& at) {
            qreal share = 0;
            for (const QRect& kept : {board, rack})
                share += qreal(at.intersected(kept).width()) * at.intersected(kept).height() / (qreal(kept.width()) * kept.height());
            return share;
        };
        const qreal chosen = hiddenShare(frame);
        for (int left = room().left(); left + frame.width() <= room().right() + 1; left += 8)
            for (int top = room().top(); top + frame.height() <= room().bottom() + 1; top += 8)
                QVERIFY2(hiddenShare(QRect(QPoint(left, top), frame.size())) > chosen - 0.03,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(chosen).arg(left).arg(top)));
    }

    // On a screen with room for all, the second one opens clear of the first.
    void twoSecondaryWindowsOpenClearOfEachOther()
    {
        openMainWindow();
        auto* bestPlays = new BestPlaysWindow(*program);
        QVERIFY(placed(bestPlays));
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("CmdUnseen")), Qt::LeftButton);
        QWidget* unseen = window->findChild<QWidget*>(QStringLiteral("FrmUnseen"));
        QVERIFY(unseen && placed(unseen));
        if (room().width() < window->frameGeometry().width() + 2 * bestPlays->frameGeometry().width()) return;
        for (const QWidget* other : {static_cast<QWidget*>(window.data()), static_cast<QWidget*>(bestPlays)})
            QVERIFY2(!unseen->frameGeometry().intersects(other->frameGeometry()),
                     qPrintable(shown(unseen->frameGeometry()) + QLatin1Char(' ') + shown(other->frameGeometry())));
    }

    // Grown as a mode is chosen, the dialog keeps its bottom on the screen.
    void theStartDialogStaysWholeOnTheScreen()
    {
        QPointer<StartDialog> dialog = new StartDialog(*program, [](const GameStart&) {});
        QVERIFY(placed(dialog));
        QTest::mouseClick(dialog->findChild<QRadioButton*>(QStringLiteral("OptMode2")), Qt::LeftButton, {}, QPoint(6, 6));
        QTRY_VERIFY2(room().contains(dialog->frameGeometry()), qPrintable(shown(dialog->frameGeometry())));
        delete dialog;
    }
};

QTEST_MAIN(WindowPlacesTest)
#include "window_places_test.moc"
