#include <QApplication>
#include <QtTest>

#include <set>

#include "game/program/game_start.h"
#include "model/premiums.h"
#include "scripted_program_test.h"
#include "ui/main_window.h"
#include "ui/play_area.h"
#include "ui/tile_faces.h"

using namespace vorbix;
using namespace vorbix::testing;

// The board under a fractional scale factor of the screen, at many sizes of
// the window: the squares meet without a seam of the board's colour between them.
class BoardSeamsTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;

    // The screen's pixels along a line across the board, from the first square's middle to the last one's.
    static std::vector<QColor> along(const QImage& board, QPoint from, QPoint to)
    {
        std::vector<QColor> colours;
        const QPoint step = (to - from).x() ? QPoint(1, 0) : QPoint(0, 1);
        for (QPoint at = from; at != to; at += step) colours.push_back(board.pixelColor(at));
        return colours;
    }

private slots:
    void init() { makeProgram(); }

    void cleanup()
    {
        delete window;
        program.reset();
    }

    void theSquaresMeetWithoutASeamAtAnySize()
    {
        QCOMPARE(qApp->devicePixelRatio(), 1.5);
        window = new MainWindow(*program, GameStart{GameMode::Training, QStringLiteral("Anne"), QString(), 1});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        platform->advance(600);
        std::set<QRgb> squares;
        for (int square = 1; square <= SquareCount; ++square) squares.insert(squareColour(kindOf(square)).rgb());
        const QSize normal = window->size();
        for (int step = 0; step <= 100; ++step) {
            // The height decides the scale, then the width, the layout centred across or down.
            const QSize size = step <= 50 ? QSize(normal.width(), normal.height() * (70 + step * 3 / 5) / 100)
                                          : QSize(normal.width() * (70 + (step - 50) * 3 / 5) / 100, normal.height());
            window->resize(size);
            PlayArea* area = window->playArea();
            const QImage board = area->grab().toImage();
            const qreal ratio = board.devicePixelRatio();
            // Down column A and along row A, through the squares' middles.
            const QPoint first = (QPointF(area->squareRect(1).center()) * ratio).toPoint();
            const QPoint down = (QPointF(area->squareRect(SquareCount - BoardSize + 1).center()) * ratio).toPoint();
            const QPoint across = (QPointF(area->squareRect(BoardSize).center()) * ratio).toPoint();
            for (const QPoint& last : {QPoint(first.x(), down.y()), QPoint(across.x(), first.y())})
                for (const QColor& colour : along(board, first, last))
                    QVERIFY2(squares.count(colour.rgb()),
                             qPrintable(QStringLiteral("%1x%2: %3").arg(size.width()).arg(size.height()).arg(colour.name())));
        }
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication application(argc, argv);
    BoardSeamsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "board_seams_test.moc"
