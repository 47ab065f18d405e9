/*
 * Checks the main window's layout at other sizes and its remembered place. open builds a
 * training-game window, shows it and advances the scripted platform before anything is measured.
 * The scaling test records every visible named label and button, every board square and every rack
 * slot at 100 %, then resizes. Each rectangle is compared with its original, multiplied by the
 * smaller of the two axis ratios and shifted by the offset that centres the scaled layout. The
 * remaining tests check the buttons against the window's edges, the frame against the screen's
 * available area, the Ctrl zoom keys, and the geometry stored under FrmVorbix when the window
 * hides.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include <map>

#include "game/program/game_start.h"
#include "game/program/window_places.h"
#include "platform/twips.h"
#include "scripted_program_test.h"
#include "ui/main_window.h"
#include "ui/play_area.h"

using namespace vorbix;
using namespace vorbix::testing;

// The main window drawn at any size: the layout at 100 % scaled as a whole,
// and the window's place kept from one opening to the next.
class WindowScalingTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;

    void open()
    {
        window = new MainWindow(*program, GameStart{GameMode::Training, QStringLiteral("Anne"), QString(), 1});
        window->show();
        // Only a warning, so a window that is never exposed does not stop the test; the checks
        // that follow still run.
        if (!QTest::qWaitForWindowExposed(window)) qWarning("main window not exposed");
        platform->advance(600);
    }

    // The visible labels and buttons of the window, by name.
    std::map<QString, QRect> controls() const
    {
        // Keyed by object name, so rectangles from before and after a resize are compared name by
        // name. Only direct children that are visible, are labels or buttons, and have a name are
        // kept.
        std::map<QString, QRect> rects;
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child)) &&
                !child->objectName().isEmpty())
                rects[child->objectName()] = child->geometry();
        return rects;
    }

    std::vector<QRect> tiles() const
    {
        std::vector<QRect> rects;
        // Squares 1..SquareCount, then slots 1..RackSize of rack 1, always in this order, so index
        // i refers to the same item in every call.
        for (int square = 1; square <= SquareCount; ++square) rects.push_back(window->playArea()->squareRect(square));
        for (int slot = 1; slot <= RackSize; ++slot) rects.push_back(window->playArea()->slotRect(1, slot));
        return rects;
    }

    // Within a pixel of the rectangle at 100 % scaled from the centred origin.
    static bool scaledFrom(const QRect& now, const QRect& before, QPointF origin, qreal scale)
    {
        // The expected rectangle is the origin plus the 100 % position times scale. For example,
        // (100, 50) with size 40x20 at scale 2 and origin (0, 0) gives (200, 100) with size 80x40.
        // Position may be off by 1 pixel and size by 1.5 pixels to allow for rounding.
        const QRectF expected(origin + QPointF(before.topLeft()) * scale, QSizeF(before.size()) * scale);
        return std::abs(now.x() - expected.x()) <= 1 && std::abs(now.y() - expected.y()) <= 1 &&
               std::abs(now.width() - expected.width()) <= 1.5 && std::abs(now.height() - expected.height()) <= 1.5;
    }

private slots:
    void init() { makeProgram(); }

    void cleanup()
    {
        delete window;
        program.reset();
    }

    void everythingScalesTogetherAndNothingComesToOverlap()
    {
        open();
        const QSize normal = window->size();
        const std::map<QString, QRect> before = controls();
        const std::vector<QRect> tilesBefore = tiles();
        QVERIFY(before.contains(QStringLiteral("CmdShuffle")) && before.contains(QStringLiteral("CmdUnseen")));

        // Twice as wide and half as high again: the height decides, the layout stands centred.
        for (const QSize size : {QSize(normal.width() * 2, normal.height() * 3 / 2), QSize(normal.width() * 4 / 5, normal.height())}) {
            window->resize(size);
            QCOMPARE(window->size(), size);
            // For a size of 2w by 1.5h, scale is min(2, 1.5) = 1.5. For 0.8w by h, it is min(0.8,
            // 1) = 0.8.
            const qreal scale = std::min(qreal(size.width()) / normal.width(), qreal(size.height()) / normal.height());
            QCOMPARE(window->scale(), scale);
            // The unused slack on each axis is split evenly. At scale 1.5 in a 2w by 1.5h window,
            // the origin is (0.25w, 0); at 0.8 in a 0.8w by h window, it is (0, 0.1h).
            const QPointF origin((size.width() - normal.width() * scale) / 2, (size.height() - normal.height() * scale) / 2);
            const std::vector<QRect> tilesNow = tiles();
            for (std::size_t i = 0; i < tilesNow.size(); ++i)
                QVERIFY2(scaledFrom(tilesNow[i], tilesBefore[i], origin, scale), qPrintable(QString::number(i)));
            const std::map<QString, QRect> now = controls();
            // The same count means no control appeared or vanished because of the resize.
            QCOMPARE(now.size(), before.size());
            for (const auto& [name, rect] : now) {
                QVERIFY2(scaledFrom(rect, before.at(name), origin, scale), qPrintable(name));
                // Only pairs that were apart at 100 % must stay apart. Pairs that already
                // overlapped, including a control paired with itself, are exempt.
                for (const auto& [other, otherRect] : now)
                    if (!before.at(name).intersects(before.at(other)))
                        QVERIFY2(!rect.intersects(otherRect), qPrintable(name + QLatin1Char(' ') + other));
                for (const QRect& tile : tilesNow) QVERIFY2(!rect.intersects(tile), qPrintable(name));
            }
            // The title label's font must grow or shrink with the layout, staying above 19 points
            // times the scale.
            QVERIFY(window->findChild<QLabel*>(QStringLiteral("LblVorbix"))->font().pointSizeF() > 19 * scale);
        }
    }

    // At 100 %, as at any scale, every button stands whole inside the window,
    // clear of its edges: none is cut by the frame of the window.
    void everyButtonStandsClearOfTheWindowsEdges()
    {
        open();
        // Shrinks the window by 2 pixels on each side, so a button touching the very edge fails.
        const QRect inside = window->rect().adjusted(2, 2, -2, -2);
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (button->isVisible())
                QVERIFY2(inside.contains(button->geometry()), qPrintable(button->objectName()));
    }

    // On a screen smaller than the window at 100 % (a large scale factor on
    // a small screen), it opens whole on the screen, title bar included.
    void theWindowOpensWithinTheScreen()
    {
        open();
        // Under xcb, waits until the frame, title bar included, has been added around the client
        // area. On other platforms the condition holds at once.
        QTRY_VERIFY(window->frameGeometry() != window->geometry() || qApp->platformName() != QLatin1String("xcb"));
        // availableGeometry leaves out the screen's reserved areas, so the whole frame must fit in
        // the usable room.
        const QRect room = window->screen()->availableGeometry();
        QVERIFY2(room.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(window->frameGeometry().x()).arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width()).arg(window->frameGeometry().height())));
    }

    void zoomKeysStepByTenthsAndBack()
    {
        open();
        const QSize normal = window->size();
        // Each Ctrl+minus steps a tenth of the 100 % size, giving 0.9 then 0.8 rather than 0.9 ×
        // 0.9. Ctrl+0 restores both the size and a scale of 1.0.
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(window->size(), normal * 0.9);
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(window->size(), normal * 0.8);
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(window->size(), normal);
        QCOMPARE(window->scale(), 1.0);
    }

    void theWindowOpensWhereItWasLeftWhenAScreenHoldsIt()
    {
        open();
        // A place 90 % of the normal size at (20, 30) forces a scale below 1 when the window
        // reopens there.
        const QRect place(20, 30, window->width() * 9 / 10, window->height() * 9 / 10);
        window->setGeometry(place);
        // Hiding the window is what stores its geometry under FrmVorbix, as the next line checks.
        window->hide();
        QCOMPARE(rememberedPlace(*program, QStringLiteral("FrmVorbix"))->geometry, place);
        delete window;
        open();
        QCOMPARE(window->geometry(), place);
        QVERIFY(window->scale() < 1);

        window->hide();
        // A stored place at x 30000 with the flag false must be ignored. The window then opens at
        // windowClientSize(11800, 8550) and scale 1.0.
        rememberPlace(*program, QStringLiteral("FrmVorbix"), {QRect(30000, 30, 600, 400), false});
        delete window;
        open();
        QCOMPARE(window->size(), windowClientSize(11800, 8550));
        QCOMPARE(window->scale(), 1.0);
    }
};

QTEST_MAIN(WindowScalingTest)
#include "window_scaling_test.moc"
