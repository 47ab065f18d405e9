#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

#include "game/program/game_start.h"
#include "game/program/program.h"
#include "platform/qt_platform.h"
#include "ui/main_window.h"
#include "ui/play_area.h"

using namespace vorbix;

namespace {

// Runs xdotool against the X server of the test, and lets the game run
// meanwhile: a click may open a box, which the box answerer closes.
bool xdotool(const QStringList& actions)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), actions);
    QDeadlineTimer deadline(10000);
    while (tool.state() != QProcess::NotRunning && !deadline.hasExpired()) QTest::qWait(20);
    if (tool.state() != QProcess::NotRunning) tool.kill();
    const bool done = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!done) qWarning() << "xdotool" << actions << "failed:" << tool.readAllStandardError();
    return done;
}

QString windowId(const QWidget* window) { return QString::number(window->windowHandle()->winId()); }

QStringList pointerTo(const QWidget* window, QPoint point)
{
    return {QStringLiteral("mousemove"), QStringLiteral("--window"), windowId(window), QString::number(point.x()),
            QString::number(point.y())};
}

// A click of the real pointer, in coordinates of `widget`.
bool click(const QWidget* widget, QPoint point)
{
    const QWidget* window = widget->window();
    return xdotool(pointerTo(window, widget->mapTo(window, point)) +
                   QStringList{QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("click"), QStringLiteral("1")});
}

// The widgets of a window that the X server knows as windows of their own.
QStringList nativeChildren(const QWidget* window)
{
    QStringList native;
    for (const QWidget* child : window->findChildren<QWidget*>())
        if (!child->isWindow() && child->internalWinId())
            native << (child->objectName().isEmpty() ? QString::fromLatin1(child->metaObject()->className())
                                                     : child->objectName());
    return native;
}

// Answers each box as a player does, with a click on one of its buttons, once
// the window manager has shown it; notes the texts and titles it answered.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(std::function<QMessageBox::StandardButton(const QMessageBox&)> choose)
        : choose(std::move(choose))
    {
        connect(&poll, &QTimer::timeout, this, [this] { answerOpenBox(); });
        poll.start(100);
    }

    ~BoxAnswerer() override { pointer.waitForFinished(5000); }

    struct Answered {
        QString text;
        QString title;
    };
    QList<Answered> answered;

private:
    void answerOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed() || box == clicked) return;
        // One more round of the poll, for the window manager to settle its place.
        if (box != seen) {
            seen = box;
            return;
        }
        clicked = box;
        answered.append({box->text(), box->windowTitle()});
        QAbstractButton* button = box->button(choose(*box));
        if (!button) button = box->defaultButton();
        const QPoint centre = button->mapTo(box, button->rect().center());
        pointer.start(QStringLiteral("xdotool"), pointerTo(box, centre) + QStringList{QStringLiteral("sleep"),
                                                                                     QStringLiteral("0.2"),
                                                                                     QStringLiteral("click"),
                                                                                     QStringLiteral("1")});
    }

    std::function<QMessageBox::StandardButton(const QMessageBox&)> choose;
    QTimer poll;
    QProcess pointer;
    QPointer<QMessageBox> seen;
    QPointer<QMessageBox> clicked;
};

}  // namespace

// The game on an X server under a window manager, driven by the real pointer:
// the boxes with an empty caption leave the main window's widgets as they
// were, so the board and the buttons keep taking the mouse after each of them.
class WindowManagerTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<QtPlatform> platform;
    std::unique_ptr<Program> program;
    QPointer<MainWindow> window;

    PlayArea* area() const { return window->playArea(); }

    QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(QString::fromLatin1(name)); }

    // A tile of the current rack that is not a blank, which would ask for its letter.
    int plainTileOnRack(int* slotFound) const
    {
        const GameState& game = *program->game;
        for (int slot = 1; slot <= RackSize; ++slot) {
            const int tile = tileInSlot(game, rackOfCurrentPlayer(game), slot);
            if (tile != NoTile && !isBlank(tile) && game.tiles[tile].visible) {
                *slotFound = slot;
                return tile;
            }
        }
        return NoTile;
    }

    // Drags a rack tile onto the square with the real pointer; true once it lies there.
    bool dragToSquare(int square)
    {
        int slot = 0;
        int tile = NoTile;
        // The racks are filled a moment after the box closes.
        if (!QTest::qWaitFor([&] { return (tile = plainTileOnRack(&slot)) != NoTile; }, 5000)) return false;
        const QPoint from = area()->mapTo(window, area()->slotRect(rackOfCurrentPlayer(*program->game), slot).center());
        const QPoint to = area()->mapTo(window, area()->squareRect(square).center());
        const QPoint halfway = (from + to) / 2;
        const QStringList pause{QStringLiteral("sleep"), QStringLiteral("0.2")};
        const bool moved = xdotool(pointerTo(window, from) + pause + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} +
                                   pause + pointerTo(window, halfway) + pause + pointerTo(window, to) + pause +
                                   QStringList{QStringLiteral("mouseup"), QStringLiteral("1")});
        if (!moved) return false;
        return QTest::qWaitFor([&] { return tileOnSquare(*program->game, square) == tile; }, 10000);
    }

    bool boxAnswered(const BoxAnswerer& answerer, int count) const
    {
        return QTest::qWaitFor(
            [&] { return answerer.answered.size() >= count && !QApplication::activeModalWidget(); }, 15000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server only");
        QVERIFY(folder.isValid());
    }

    void init()
    {
        platform = std::make_unique<QtPlatform>();
        program = std::make_unique<Program>(*platform, folder.path());
    }

    void cleanup()
    {
        if (window) {
            program->game->unsavedChanges = false;
            delete window;
        }
        program.reset();
        platform.reset();
    }

    // The leader box of Classic, "Remaining letters" and a cancelled "Quit the
    // game ?" in turn; after each the board takes a drag and a button a click.
    void boardAndButtonsTakeTheMouseAfterEachUntitledBox()
    {
        BoxAnswerer answerer([](const QMessageBox& box) {
            return box.text() == QLatin1String("Quit the game ?") ? QMessageBox::Cancel : QMessageBox::Ok;
        });
        window = new MainWindow(*program, GameStart{GameMode::Classic, QStringLiteral("Anne"), QStringLiteral("Bob"), 1});
        window->show();
        // As on the desktop: the window has the focus when the first box comes, and owns it.
        QVERIFY(QTest::qWaitForWindowActive(window, 15000));

        QVERIFY(boxAnswered(answerer, 1));
        QVERIFY(answerer.answered[0].text.contains(QLatin1String("After a drawing by the computer")));
        QCOMPARE(nativeChildren(window), QStringList());
        QVERIFY(dragToSquare(CentreSquare));

        QVERIFY(click(button("CmdReste"), button("CmdReste")->rect().center()));
        QVERIFY(boxAnswered(answerer, 2));
        QCOMPARE(answerer.answered[1].title, QString());
        QCOMPARE(nativeChildren(window), QStringList());
        QVERIFY(dragToSquare(CentreSquare + 1));

        QVERIFY(click(button("CmdQuitte"), button("CmdQuitte")->rect().center()));
        QVERIFY(boxAnswered(answerer, 3));
        QCOMPARE(answerer.answered[2].text, QStringLiteral("Quit the game ?"));
        QVERIFY(window->isVisible());
        QCOMPARE(nativeChildren(window), QStringList());
        QVERIFY(dragToSquare(CentreSquare + 2));
        QVERIFY(click(button("CmdReste"), button("CmdReste")->rect().center()));
        QVERIFY(boxAnswered(answerer, 4));
        for (const auto& box : answerer.answered) QCOMPARE(box.title, QString());
    }
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
