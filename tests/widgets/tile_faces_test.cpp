/*
 * Checks how board squares, tiles and rack slots are painted. Each one is rendered into a small
 * white image at pixel ratios 1 and 2, and colours are read back at chosen points. Points and
 * areas are given in twips of a 525-twip square and mapped to pixels by pixelOf, so the same
 * positions hold at every ratio. Helpers gather the pixels in a twip area that are near a colour
 * or pass a predicate, and turn them back into bounds in twips. After all tests, cleanupTestCase
 * can also write a sample sheet to a folder named in the environment.
 */
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include "model/premiums.h"
#include "model/tiles.h"
#include "ui/tile_faces.h"

using namespace vorbix;

namespace {

// Twips become pixels by proportion: at ratio 2 the image is 140 pixels wide, so the centre at
// 262.5 twips falls on pixel 70.
constexpr qreal Side = 525;  // twips of a square; sample points below are given in twips
constexpr int LogicalSide = 70;
// Each painting test runs once per ratio; the ratio scales the pixel count, while the painter
// still gets the same 70 by 70 logical rectangle.
constexpr std::array<qreal, 2> PixelRatios{1, 2};

// The face colours the tests expect: a body, a light bevel on the left and top, a dark bevel on
// the right and bottom, the value's red, the blank's dark red and the letter's black.
const QColor Body(254, 224, 102);
const QColor LightEdge(255, 242, 153);
const QColor DarkEdge(252, 196, 51);
const QColor Red(255, 0, 0);
const QColor DarkRed(192, 0, 0);
const QColor Black(0, 0, 0);
const QRectF MarkCorner(0, 0, 170, 170);  // clear of the letter I
// The bottom-right area where the value's digits are looked for: 330 to 525 twips across and 300
// to 465 down.
const QRectF ValueBox(330, 300, 195, 165);

using Paint = std::function<void(QPainter&, const QRectF&)>;

// The white fill makes any unpainted pixel read white, so a test never mistakes leftover memory
// for paint.
QImage painted(qreal ratio, const Paint& paint)
{
    QImage image(QSize(LogicalSide, LogicalSide) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(0, 0, LogicalSide, LogicalSide));
    return image;
}

QImage paintedTile(qreal ratio, const TileLook& look)
{
    return painted(ratio, [&look](QPainter& painter, const QRectF& rect) { paintTile(painter, rect, look); });
}

// Truncates toward zero: at 140 pixels, twip 60 gives int(60 / 525 * 140) = 16.
QPoint pixelOf(const QImage& image, QPointF twips)
{
    return {int(twips.x() / Side * image.width()), int(twips.y() / Side * image.height())};
}

// The largest single-channel difference, so a tolerance of 10 lets each of red, green and blue be
// off by up to 10.
int distance(const QColor& a, const QColor& b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

QColor sample(const QImage& image, QPointF twips) { return image.pixelColor(pixelOf(image, twips)); }

template <typename Test>
QVector<QPoint> pixelsWhere(const QImage& image, const QRectF& twips, Test test)
{
    QVector<QPoint> found;
    // For the whole square, the bottom-right corner maps to the image width, one past the last
    // pixel; the strict < below then covers each pixel once and stays inside the image.
    const QRect area(pixelOf(image, twips.topLeft()), pixelOf(image, twips.bottomRight()));
    for (int y = area.top(); y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x)
            if (test(image.pixelColor(x, y))) found << QPoint(x, y);
    return found;
}

QVector<QPoint> pixelsNear(const QImage& image, const QRectF& twips, const QColor& colour, int tolerance)
{
    return pixelsWhere(image, twips, [&](const QColor& pixel) { return distance(pixel, colour) <= tolerance; });
}

// The bounds of a colour in twips.
QRectF boundsOf(const QImage& image, const QColor& colour, int tolerance)
{
    QRect bounds;
    // A null QRect united with a pixel becomes that pixel. If nothing matches, bounds stays null
    // and the result is an empty rectangle, which callers test with isEmpty.
    for (const QPoint& p : pixelsNear(image, QRectF(0, 0, Side, Side), colour, tolerance)) bounds |= QRect(p, QSize(1, 1));
    // One pixel in twips: 3.75 at 140 pixels, 7.5 at 70.
    const qreal scale = Side / image.width();
    return {bounds.left() * scale, bounds.top() * scale, bounds.width() * scale, bounds.height() * scale};
}

TileLook letterTile(char letter, int value)
{
    TileLook look;
    look.letter = letter;
    look.value = value;
    return look;
}

// backOnRack shifts the blank's letter, as blankShowsItsDarkRedLetterAndZero measures.
TileLook blankTile(char assigned, bool backOnRack = false)
{
    TileLook look;
    look.blank = true;
    look.assignedLetter = assigned;
    look.blankBackOnRack = backOnRack;
    return look;
}

}  // namespace

class TileFacesTest : public QObject {
    Q_OBJECT

    static void saveSampleSheetIfAsked();

private slots:
    // Runs once after the last test function, so the sheet is written at most once per run.
    void cleanupTestCase() { saveSampleSheetIfAsked(); }

    // Each row is a square number, a point in twips and the exact colour expected there; square
    // 113 is checked twice, at its centre and in its corner.
    void squaresArePaintedByKind_data()
    {
        QTest::addColumn<int>("square");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QColor>("expected");
        const QPointF centre(Side / 2, Side / 2);
        QTest::newRow("1 triple word red") << 1 << centre << QColor(255, 0, 0);
        QTest::newRow("17 double word pink") << 17 << centre << QColor(255, 128, 255);
        QTest::newRow("21 triple letter blue") << 21 << centre << QColor(0, 0, 255);
        QTest::newRow("4 double letter light cyan") << 4 << centre << QColor(128, 255, 255);
        QTest::newRow("2 plain light grey") << 2 << centre << QColor(224, 224, 224);
        QTest::newRow("113 white star in the centre") << 113 << centre << QColor(255, 255, 255);
        QTest::newRow("113 red in the corner") << 113 << QPointF(30, 30) << QColor(255, 80, 80);
    }

    void squaresArePaintedByKind()
    {
        QFETCH(int, square);
        QFETCH(QPointF, at);
        QFETCH(QColor, expected);
        for (qreal ratio : PixelRatios) {
            const QImage image = painted(ratio, [square](QPainter& painter, const QRectF& rect) { paintSquare(painter, rect, kindOf(square)); });
            // Exact comparison: the square's fill must land unblended at both ratios.
            QCOMPARE(sample(image, at), expected);
        }
    }

    void premiumMarkTakesTheSquaresColour_data()
    {
        QTest::addColumn<int>("square");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("113 red") << 113 << QColor(255, 0, 0);
        QTest::newRow("17 pink") << 17 << QColor(255, 128, 255);
        QTest::newRow("21 blue") << 21 << QColor(0, 0, 255);
        QTest::newRow("4 cyan") << 4 << QColor(0, 255, 255);
        QTest::newRow("2 none") << 2 << QColor();
    }

    void premiumMarkTakesTheSquaresColour()
    {
        QFETCH(int, square);
        QFETCH(QColor, expected);
        // The colour function is checked directly before its effect on a painted tile.
        QCOMPARE(premiumMarkColour(kindOf(square)), expected);
        TileLook look = letterTile('I', 1);
        look.mark = kindOf(square);
        for (qreal ratio : PixelRatios) {
            const QImage image = paintedTile(ratio, look);
            if (expected.isValid()) {
                // The pixel count in a twip area grows with the ratio squared: at least 4 pixels
                // at ratio 1 and 16 at ratio 2.
                QVERIFY(pixelsNear(image, MarkCorner, expected, 10).size() >= 4 * ratio * ratio);
            } else {
                // With no mark, the corner may hold only the body and the light bevel along its
                // top and left; any pixel more than 30 from both fails.
                const auto notFace = [](const QColor& p) { return distance(p, Body) > 30 && distance(p, LightEdge) > 30; };
                QVERIFY(pixelsWhere(image, MarkCorner, notFace).isEmpty());
            }
        }
    }

    void letterTileShowsBevelLetterAndValue()
    {
        for (qreal ratio : PixelRatios) {
            const QImage image = paintedTile(ratio, letterTile('E', 1));
            // Bevel samples sit 10 twips in from each edge; the body is checked just inside the
            // bottom bevel and near the top-left.
            QCOMPARE(sample(image, {10, Side / 2}), LightEdge);
            QCOMPARE(sample(image, {Side / 2, 10}), LightEdge);
            QCOMPARE(sample(image, {Side - 10, Side / 2}), DarkEdge);
            QCOMPARE(sample(image, {Side / 2, Side - 10}), DarkEdge);
            QCOMPARE(sample(image, {Side / 2, Side - 40}), Body);
            QCOMPARE(sample(image, {60, 60}), Body);
            const QRectF letter = boundsOf(image, Black, 40);
            // The letter's black is about two thirds of the square, 350 twips high, within 6% of
            // the side (31.5 twips), and centred within the same margin.
            QVERIFY2(std::abs(letter.height() - Side * 2 / 3) < Side * 0.06, qPrintable(QString::number(letter.height())));
            QVERIFY(std::abs(letter.center().x() - Side / 2) < Side * 0.06);
            QVERIFY(!pixelsNear(image, ValueBox, Red, 10).isEmpty());
            // Dark red belongs to blanks, so a letter tile shows none of it.
            QVERIFY(pixelsNear(image, QRectF(0, 0, Side, Side), DarkRed, 20).isEmpty());
        }
    }

    void noValueCoversAStrokeOfItsLetter_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("value");
        // One row per letter with its own value; the blank's row is skipped.
        for (const LetterRow& row : LetterRows)
            if (row.letter != BlankLetter)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QChar::fromLatin1(row.letter)).arg(row.value))) << row.letter << row.value;
    }

    // The value's yellow rim would eat any stroke within reach of its digits: the letter's ink keeps out of there.
    void noValueCoversAStrokeOfItsLetter()
    {
        QFETCH(char, letter);
        QFETCH(int, value);
        // Rim is in twips. The reach grows the digits' bounds by Rim less one pixel: 4.5 twips at
        // ratio 1, where a pixel is 7.5 twips, and 10.125 at ratio 4.
        constexpr qreal Rim = 12;
        // Dark means no channel above 110, which catches black ink and its anti-aliased edge.
        const auto dark = [](const QColor& p) { return std::max({p.red(), p.green(), p.blue()}) <= 110; };
        // Ratio 4 is added here because the rim covers more pixels at finer resolution.
        for (qreal ratio : {1.0, 2.0, 4.0}) {
            const QImage image = paintedTile(ratio, letterTile(letter, value));
            const qreal pixel = Side / image.width();
            const QRectF digits = boundsOf(image, Red, 10);
            QVERIFY(!digits.isEmpty());
            const QRectF reach = digits.adjusted(-(Rim - pixel), -(Rim - pixel), Rim - pixel, Rim - pixel);
            QVERIFY2(pixelsWhere(image, reach, dark).isEmpty(), qPrintable(QStringLiteral("at %1 pixels a tile").arg(image.width())));
            // Moved or shrunk, the letter stays a letter of the face.
            QVERIFY(boundsOf(image, Black, 40).height() > Side * 2 / 3 * 0.7);
        }
    }

    void blankShowsItsDarkRedLetterAndZero()
    {
        for (qreal ratio : PixelRatios) {
            const QImage onBoard = paintedTile(ratio, blankTile('S'));
            // More than 100 dark red pixels per ratio squared, and nothing within 60 of black, so
            // the blank's letter is never drawn in black.
            QVERIFY(pixelsNear(onBoard, QRectF(0, 0, Side, Side), DarkRed, 20).size() > 100 * ratio * ratio);
            QVERIFY(pixelsNear(onBoard, QRectF(0, 0, Side, Side), Black, 60).isEmpty());
            QVERIFY(!pixelsNear(onBoard, ValueBox, Red, 10).isEmpty());
            const QRectF before = boundsOf(onBoard, DarkRed, 20);
            const QRectF after = boundsOf(paintedTile(ratio, blankTile('S', true)), DarkRed, 20);
            // Back on the rack, the letter sits about 35 twips further right and 30 further down,
            // each within 12 twips.
            QVERIFY(std::abs(after.left() - before.left() - 35) < 12);
            QVERIFY(std::abs(after.top() - before.top() - 30) < 12);
        }
    }

    void blankShowsZeroWhateverValueItCarries()
    {
        TileLook blank = blankTile('?');
        blank.value = 5;
        const QRectF digits(380, 300, 145, 165);  // right of the question mark
        // Compares the exact red pixel lists at ratio 2: a blank carrying 5 must draw the same
        // digits as a tile valued 0, and different ones from a tile valued 5.
        const auto red = [&digits](const TileLook& look) { return pixelsNear(paintedTile(2, look), digits, Red, 10); };
        QCOMPARE(red(blank), red(letterTile('I', 0)));
        QVERIFY(red(blank) != red(letterTile('I', 5)));
    }

    void lockedValueIsGreyed()
    {
        TileLook look = letterTile('K', 10);
        look.valueEnabled = false;
        const QImage image = paintedTile(2, look);
        // Greyed: no red even at tolerance 60, and mid grey within 10.
        QVERIFY(pixelsNear(image, ValueBox, Red, 60).isEmpty());
        QVERIFY(!pixelsNear(image, ValueBox, QColor(128, 128, 128), 10).isEmpty());
    }

    void rackSlotIsBrownWoodWithABorder()
    {
        for (qreal ratio : PixelRatios) {
            const QImage image = painted(ratio, [](QPainter& painter, const QRectF& rect) { paintRackSlot(painter, rect); });
            // The inside, 60 twips clear of each edge, is scaled smoothly to one pixel to give its
            // average colour, which must be within 15 of the brown.
            const QImage inside = image.copy(QRect(pixelOf(image, {60, 60}), pixelOf(image, {Side - 60, Side - 60})))
                                      .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY(distance(inside.pixelColor(0, 0), QColor(135, 98, 51)) < 15);
            // Samples 5 twips in on the left and bottom must be more than 30 darker in lightness
            // than the brown.
            for (QPointF edge : {QPointF(5, Side / 2), QPointF(Side / 2, Side - 5)})
                QVERIFY(sample(image, edge).lightness() < QColor(135, 98, 51).lightness() - 30);
        }
    }

    // Settings 1 to 4 choose a colour; 0 and 5 give the same teal as setting 1, which is not the
    // green boardAreaDesignColour returns.
    void boardColoursFollowTheSetting_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("1 grey green") << 1 << QColor(0, 128, 128);
        QTest::newRow("2 grey") << 2 << QColor(128, 128, 128);
        QTest::newRow("3 green") << 3 << QColor(0, 128, 0);
        QTest::newRow("4 blue") << 4 << QColor(0, 0, 192);
        QTest::newRow("0 window design colour") << 0 << QColor(0, 128, 128);
        QTest::newRow("5 window design colour") << 5 << QColor(0, 128, 128);
    }

    void boardColoursFollowTheSetting()
    {
        QFETCH(int, setting);
        QFETCH(QColor, expected);
        QCOMPARE(boardColour(setting), expected);
        QCOMPARE(boardAreaDesignColour(), QColor(0, 128, 0));
    }
};

// With VORBIX_SAVE_PAINT naming a folder, a sheet of squares, tiles and slots at twice the resolution is saved there.
void TileFacesTest::saveSampleSheetIfAsked()
{
    const QString folder = qEnvironmentVariable("VORBIX_SAVE_PAINT");
    if (folder.isEmpty()) return;
    // Cells of 35 logical units, 37 apart, leave 2 units of board colour between them; at ratio 2
    // each cell is 70 pixels wide.
    constexpr qreal Cell = 35;
    constexpr qreal Pitch = 37;
    // 8 columns and 4 rows: 298 by 150 logical units, doubled in pixels.
    QImage sheet(QSize(8 * Pitch + 2, 4 * Pitch + 2) * 2, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(2);
    sheet.fill(boardColour(1));
    QPainter painter(&sheet);
    const auto cell = [&](int column, int row) { return QRectF(2 + column * Pitch, 2 + row * Pitch, Cell, Cell); };
    // Row 0 holds the squares, row 1 plain tiles and blanks, row 2 marked tiles followed by a
    // locked value and a blank back on the rack, and row 3 rack slots with one tile on slot 2.
    const std::array squares{1, 17, 113, 21, 4, 2};
    for (int i = 0; i < int(squares.size()); ++i) paintSquare(painter, cell(i, 0), kindOf(squares[i]));
    const std::array<TileLook, 8> plain{letterTile('A', 1), letterTile('W', 10), letterTile('Q', 8), letterTile('M', 2),
                                        letterTile('I', 1), letterTile('J', 8),  blankTile('?'),    blankTile('S')};
    for (int i = 0; i < int(plain.size()); ++i) paintTile(painter, cell(i, 1), plain[i]);
    for (int i = 0; i < int(squares.size()); ++i) {
        TileLook look = letterTile('E', 1);
        look.mark = kindOf(squares[i]);
        paintTile(painter, cell(i, 2), look);
    }
    TileLook locked = letterTile('K', 10);
    locked.valueEnabled = false;
    paintTile(painter, cell(6, 2), locked);
    paintTile(painter, cell(7, 2), blankTile('W', true));
    for (int i = 0; i < 8; ++i) paintRackSlot(painter, cell(i, 3));
    paintTile(painter, cell(2, 3), letterTile('R', 1));
    // The painter must end before saving, or the file could miss the last strokes.
    painter.end();
    QVERIFY(sheet.save(QDir(folder).filePath(QStringLiteral("tile_faces.png"))));
}

QTEST_MAIN(TileFacesTest)
#include "tile_faces_test.moc"
