/*
 * Checks the board's looks: which one the desktop palette selects, that a player's choice
 * overrides it, that the classic colours stay unchanged, and that every text in the new themes
 * reaches the readable contrast. Squares and tiles are painted into a small white image, and
 * contrast is measured on the actual pixels. The background of a region is taken as its most
 * common colour, and the most distinct pixel is scored against it. The window tests grab the real
 * main window and options window. They set the chosen theme and board colour on the shared program
 * before opening them, and reset the application palette afterwards.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <map>

#include "game/program/interface_language.h"
#include "model/premiums.h"
#include "scripted_program_test.h"
#include "storage/own_settings.h"
#include "storage/text_file.h"
#include "ui/board_geometry.h"
#include "ui/contrast.h"
#include "ui/main_window.h"
#include "ui/options_window.h"
#include "ui/play_area.h"
#include "ui/theme_choice.h"
#include "ui/tile_faces.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

// The texts read well against their background from this ratio up.
constexpr qreal ReadableContrast = 4.5;
// Painted squares are one fifth of this size, so a region of 80 twips becomes 16 pixels.
constexpr int Side = 525;  // twips of a square; regions below are given in twips
constexpr int PaintedSide = 105;

// The themes this program adds, which every text must pass; the classic look is kept as it was.
const std::array NewThemes{BoardTheme::HighContrast, BoardTheme::Marked};

// Paints into a fresh white square image of PaintedSide pixels, so any pixel the painter leaves
// untouched stays white.
QImage painted(const std::function<void(QPainter&, const QRectF&)>& paint)
{
    QImage image(PaintedSide, PaintedSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(0, 0, PaintedSide, PaintedSide));
    return image;
}

QRect pixelsOf(const QRect& twips)
{
    const auto at = [](int t) { return t * PaintedSide / Side; };
    return QRect(QPoint(at(twips.left()), at(twips.top())), QPoint(at(twips.right()), at(twips.bottom())));
}

// The colour most pixels of the region have: the background a text is painted on.
QColor backgroundOf(const QImage& image, const QRect& region)
{
    // Counts the pixels of each colour. When two colours have the same count, max_element keeps
    // the first, which is the lower QRgb value in the map.
    std::map<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) ++counts[image.pixel(x, y)];
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
}

// The text's contrast as painted: its most distinct pixel against the background of the region.
qreal paintedContrast(const QImage& image, const QRect& region)
{
    const QColor background = backgroundOf(image, region);
    // The starting value of 1 is the lowest possible ratio, so a single-colour region scores
    // exactly 1.
    qreal most = 1;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            most = std::max(most, contrastRatio(QColor(image.pixel(x, y)), background));
    return most;
}

QPalette paletteOf(const QColor& window, const QColor& text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

TileLook tile(char letter, int value)
{
    TileLook look;
    look.letter = letter;
    look.value = value;
    return look;
}

}  // namespace

// The looks of the board: which one the desktop asks for, and every text against its
// background, measured on the painted pixels with the accessibility guidelines' formula.
class BoardThemesTest : public ScriptedProgramTest {
    Q_OBJECT

private slots:
    // Each test gets a fresh program, so a chosen theme or setting never carries over to the next
    // test.
    void init() { makeProgram(); }
    void cleanup()
    {
        // Puts back the default palette so that the palette set by one test does not steer
        // desktopTheme in the next.
        qApp->setPalette(QPalette());
        program.reset();
    }

    void theFormulaGivesTheGuidelinesRatios()
    {
        // With the standard formula (L1 + 0.05) / (L2 + 0.05), black on white gives 1.05 / 0.05 =
        // 21.
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrastRatio(Qt::white, Qt::white), 1.0);
        // Grey 118 on white is the guidelines' own example of 4.5 to 1.
        QVERIFY(std::abs(contrastRatio(QColor(118, 118, 118), Qt::white) - 4.54) < 0.01);
        // Pure red's luminance is just the red coefficient of the luminance sum.
        QVERIFY(std::abs(relativeLuminance(QColor(255, 0, 0)) - 0.2126) < 1e-4);
    }

    void theDesktopsPaletteChoosesTheLook_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<BoardTheme>("theme");
        // Light desktops with dark text keep the classic look, while pure black and white desktops
        // in either order, and dark desktops, get the high-contrast look.
        QTest::newRow("light desktop") << QColor(239, 239, 239) << QColor(Qt::black) << BoardTheme::Classic;
        QTest::newRow("light grey desktop") << QColor(246, 245, 244) << QColor(46, 52, 54) << BoardTheme::Classic;
        QTest::newRow("high contrast, black on white") << QColor(Qt::white) << QColor(Qt::black) << BoardTheme::HighContrast;
        QTest::newRow("high contrast, white on black") << QColor(Qt::black) << QColor(Qt::white) << BoardTheme::HighContrast;
        QTest::newRow("dark desktop") << QColor(42, 46, 50) << QColor(252, 252, 252) << BoardTheme::HighContrast;
        QTest::newRow("dark grey desktop") << QColor(53, 53, 53) << QColor(238, 238, 236) << BoardTheme::HighContrast;
    }

    void theDesktopsPaletteChoosesTheLook()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(BoardTheme, theme);
        QCOMPARE(desktopTheme(paletteOf(window, text)), theme);
    }

    // Until the player chooses, the look follows the desktop's palette; his choice then wins.
    void theLookChosenWinsOverTheDesktops()
    {
        // The same dark palette as the "dark desktop" row, so the desktop alone would select
        // HighContrast.
        qApp->setPalette(paletteOf(QColor(42, 46, 50), QColor(252, 252, 252)));
        QCOMPARE(themeInUse(*program), BoardTheme::HighContrast);
        program->chosenTheme = BoardTheme::Classic;
        QCOMPARE(themeInUse(*program), BoardTheme::Classic);
        // Once the choice is cleared and the default palette is back, the look falls back to what
        // the desktop selects.
        program->chosenTheme.reset();
        qApp->setPalette(QPalette());
        QCOMPARE(themeInUse(*program), BoardTheme::Classic);
    }

    // The classic look is painted as it always was.
    void theClassicLookIsKept()
    {
        QCOMPARE(squareColour(SquareKind::TripleWord, BoardTheme::Classic), QColor(255, 0, 0));
        QCOMPARE(boardColour(1, BoardTheme::Classic), QColor(0, 128, 128));
        QCOMPARE(boardAreaColour(9, BoardTheme::Classic), QColor(0, 128, 0));
        const QImage image = painted([](QPainter& p, const QRectF& r) { paintSquare(p, r, SquareKind::DoubleLetter); });
        // A ratio of 1.0 over the whole image means the classic double-letter square is a single
        // flat colour with no label drawn.
        QCOMPARE(backgroundOf(image, image.rect()), QColor(128, 255, 255));
        QCOMPARE(paintedContrast(image, image.rect()), 1.0);
    }

    void thePremiumsDifferWithoutTheirColours_data()
    {
        QTest::addColumn<BoardTheme>("theme");
        // Only the new themes are checked; the classic look is tested separately.
        for (const BoardTheme theme : NewThemes) QTest::addRow("%s", qPrintable(themeName(theme))) << theme;
    }

    // Each premium keeps a look of its own in grey, and its label reads on its square.
    void thePremiumsDifferWithoutTheirColours()
    {
        QFETCH(BoardTheme, theme);
        std::map<SquareKind, QImage> greys;
        // Each square is converted to grey levels, so two premiums that differ only in hue compare
        // as equal images and fail the test.
        for (const SquareKind kind : {SquareKind::TripleWord, SquareKind::DoubleWord, SquareKind::TripleLetter,
                                      SquareKind::DoubleLetter, SquareKind::CentreStar, SquareKind::Plain})
            greys[kind] = painted([&](QPainter& p, const QRectF& r) { paintSquare(p, r, kind, theme); })
                              .convertToFormat(QImage::Format_Grayscale8);
        // Every ordered pair of the six kinds is compared, giving 30 comparisons, and the failure
        // message names the two kinds.
        for (const auto& [kind, image] : greys)
            for (const auto& [other, otherImage] : greys)
                if (kind != other) QVERIFY2(image != otherImage, qPrintable(QStringLiteral("%1 %2").arg(int(kind)).arg(int(other))));
        // Only the four premiums with a label are measured; the centre star and plain squares are
        // left out.
        for (const SquareKind kind : {SquareKind::TripleWord, SquareKind::DoubleWord, SquareKind::TripleLetter, SquareKind::DoubleLetter}) {
            const QImage image = painted([&](QPainter& p, const QRectF& r) { paintSquare(p, r, kind, theme); });
            // The label's plate, clear of the pattern around it.
            const qreal ratio = paintedContrast(image, pixelsOf({80, 170, 365, 185}));
            QVERIFY2(ratio >= ReadableContrast, qPrintable(QStringLiteral("%1: %2").arg(premiumLabel(kind)).arg(ratio)));
        }
    }

    void theTilesTextsRead_data()
    {
        QTest::addColumn<BoardTheme>("theme");
        QTest::addColumn<TileLook>("look");
        QTest::addColumn<QRect>("region");
        for (const BoardTheme theme : NewThemes) {
            const QString name = themeName(theme);
            // The regions are in tile twips. The value 10 gives a two-digit value, and the blank's
            // region covers the letter assigned to it.
            QTest::addRow("%s letter", qPrintable(name)) << theme << tile('I', 1) << QRect(180, 90, 150, 300);
            QTest::addRow("%s value", qPrintable(name)) << theme << tile('I', 10) << QRect(340, 320, 140, 130);
            TileLook locked = tile('I', 10);
            locked.valueEnabled = false;
            QTest::addRow("%s locked value", qPrintable(name)) << theme << locked << QRect(340, 320, 140, 130);
            TileLook blank = tile('?', 0);
            blank.blank = true;
            blank.assignedLetter = 'M';
            QTest::addRow("%s blank's letter", qPrintable(name)) << theme << blank << QRect(60, 40, 260, 240);
            for (const SquareKind kind : {SquareKind::TripleWord, SquareKind::DoubleWord, SquareKind::CentreStar,
                                          SquareKind::TripleLetter, SquareKind::DoubleLetter}) {
                TileLook marked = tile('I', 1);
                marked.mark = kind;
                // One row for each premium a tile can be marked with, measured in the tile's
                // top-left corner where the mark is drawn.
                QTest::addRow("%s mark %d", qPrintable(name), int(kind)) << theme << marked << QRect(35, 35, 130, 130);
            }
        }
    }

    void theTilesTextsRead()
    {
        QFETCH(BoardTheme, theme);
        QFETCH(TileLook, look);
        QFETCH(QRect, region);
        const QImage image = painted([&](QPainter& p, const QRectF& r) { paintTile(p, r, look, theme); });
        // The tile body must cover most of the image, so the contrast below is measured against
        // the body colour and not the white left around it.
        QCOMPARE(backgroundOf(image, image.rect()), tileBodyColour(theme));
        const qreal ratio = paintedContrast(image, pixelsOf(region));
        QVERIFY2(ratio >= ReadableContrast, qPrintable(QString::number(ratio)));
    }

    void theWindowsTextsRead_data()
    {
        QTest::addColumn<BoardTheme>("theme");
        QTest::addColumn<int>("colour");
        // Board colours 1 to 5 are tried for each new theme, so the labels must read on every
        // board colour.
        for (const BoardTheme theme : NewThemes)
            for (int colour = 1; colour <= 5; ++colour)
                QTest::addRow("%s colour %d", qPrintable(themeName(theme)), colour) << theme << colour;
    }

    // The board's coordinates and every label of the main window, as painted on the board's
    // colour; the options window's texts by its palette, whatever board colour is set.
    void theWindowsTextsRead()
    {
        QFETCH(BoardTheme, theme);
        QFETCH(int, colour);
        program->chosenTheme = theme;
        program->settings.boardColour = static_cast<std::uint8_t>(colour);
        auto* window = openGameWindow(GameMode::Classic);
        // The window is owned here and deleted when the test ends, whether it passes or fails.
        std::unique_ptr<MainWindow> owned(window);
        const QImage image = window->grab().toImage();
        PlayArea* area = window->playArea();
        // The column numbers above the board and the row letters beside it, where they are drawn.
        const QRect numbers = area->pixels({240, board_geometry::FrameTop + 120, 1035, 315});
        const QRect letters = area->pixels({30, board_geometry::FrameTop + 540, 195, 1035});
        for (const QRect& region : {numbers, letters}) {
            const qreal ratio = paintedContrast(image, region);
            QVERIFY2(ratio >= ReadableContrast, qPrintable(QStringLiteral("coordinates: %1").arg(ratio)));
        }
        // Only direct children are taken, because their geometry is in the window's own
        // coordinates and therefore matches the grabbed image.
        for (QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (!label->isVisible() || label->text().trimmed().isEmpty()) continue;
            const qreal ratio = paintedContrast(image, label->geometry());
            QVERIFY2(ratio >= ReadableContrast, qPrintable(QStringLiteral("%1: %2").arg(label->objectName()).arg(ratio)));
        }

        OptionsWindow* options = showOptionsWindow(*program, window);
        const QColor background = options->palette().color(QPalette::Window);
        for (QWidget* text : options->findChildren<QWidget*>()) {
            if (!qobject_cast<QLabel*>(text) && !qobject_cast<QGroupBox*>(text) && !qobject_cast<QCheckBox*>(text) &&
                !qobject_cast<QRadioButton*>(text))
                continue;
            // Widgets whose style sheet sets a background are not painted on the window colour, so
            // comparing them against it would be meaningless.
            if (!text->styleSheet().isEmpty() && text->styleSheet().contains(QLatin1String("background"))) continue;
            // Options texts are judged by their palette colours rather than by pixels.
            const qreal ratio = contrastRatio(text->palette().color(QPalette::WindowText), background);
            QVERIFY2(ratio >= ReadableContrast, qPrintable(QStringLiteral("%1: %2").arg(text->objectName()).arg(ratio)));
        }
        options->close();
    }

    // The options' list chooses the look at once: the board repaints and vorbix.ini keeps it.
    void theOptionsChooseTheLook()
    {
        auto* window = openGameWindow(GameMode::Training);
        std::unique_ptr<MainWindow> owned(window);
        OptionsWindow* options = showOptionsWindow(*program, window);
        auto* list = options->findChild<QComboBox*>(QStringLiteral("CboTheme"));
        QVERIFY(list);
        // Index 0 is where the list starts after cleanup restores the default palette; index 1
        // selects HighContrast.
        QCOMPARE(list->currentIndex(), 0);
        const QColor before = options->palette().color(QPalette::Window);
        list->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt emits only on a user's choice, so the
        // signal is sent by hand to run the options window's handler.
        emit list->activated(1);
        QCOMPARE(program->chosenTheme, BoardTheme::HighContrast);
        // The choice must be written to the settings file at once, not only when the window
        // closes.
        QCOMPARE(readBoardTheme(dataFilePath(program->directory, OwnSettingsFileName)), BoardTheme::HighContrast);
        QVERIFY(options->palette().color(QPalette::Window) != before);
        const QImage board = window->playArea()->grab().toImage();
        // On the label's plate, left of its text.
        const QRect corner = window->playArea()->squareRect(1);
        // Samples one seventh of the way across corner square 1, a triple word square, where its
        // plate shows the square's own colour.
        QCOMPARE(board.pixelColor(corner.left() + corner.width() * 75 / Side, corner.center().y()),
                 squareColour(SquareKind::TripleWord, BoardTheme::HighContrast));
        options->close();
    }
};

QTEST_MAIN(BoardThemesTest)
#include "board_themes_test.moc"
