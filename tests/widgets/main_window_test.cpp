/*
 * Drives the main window for each game mode with a scripted platform and scripted clock. open
 * builds and shows a window for a new game, lets its start-up time pass and replaces any blanks on
 * the first player's rack with plain tiles. This lets drags place tiles without a letter prompt.
 * The tests cover drags between rack slots and board squares, premium square marks, which score
 * table rows each mode shows, and the game's own icons when no icon theme exists. They also cover
 * fitting of long names and scores, the score table layout after opening a saved game of another
 * mode, and the quit question on closing.
 */
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "game/files/saved_games.h"
#include "game/program/game_start.h"
#include "scripted_program_test.h"
#include "ui/command_icons.h"
#include "ui/main_window.h"
#include "ui/play_area.h"
#include "ui/tile_faces.h"
#include "window_driving.h"

// Lets GameMode be a column of the data-driven tests.
Q_DECLARE_METATYPE(vorbix::GameMode)

using namespace vorbix;
using namespace vorbix::testing;

class MainWindowTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;

    MainWindow* open(GameMode mode)
    {
        // Player names and the trailing 1 are the same for every test; only the mode varies.
        window = new MainWindow(*program, GameStart{mode, QStringLiteral("Anne"), QStringLiteral("Bob"), 1});
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) qWarning("main window not exposed");
        // Lets 600 ms of the scripted clock pass so the game's start-up steps have run before any
        // drag.
        platform->advance(600);
        replaceBlanksOnRack();
        return window;
    }

    // Drags of blanks ask for a letter; these tests drag plain tiles.
    void replaceBlanksOnRack()
    {
        GameState& game = *program->game;
        // Each blank in player 1's rack goes back to the bag and is replaced by the
        // lowest-numbered tile still in it, starting at 1.
        for (int slot = 1; slot <= RackSize; ++slot) {
            if (!isBlank(tileInSlot(game, 1, slot))) continue;
            returnToBag(game, tileInSlot(game, 1, slot));
            int plain = 1;
            while (!inBag(game, plain)) ++plain;
            moveToSlot(game, plain, 1, slot);
        }
    }

    PlayArea* area() const { return window->playArea(); }

    // What the score table shows of itself: each cell and rule, whether it shows and where.
    QStringList scoreTableLayout() const
    {
        QStringList layout;
        // Each named cell or rule gives one line, "name shown|hidden at x,y", so two layouts
        // compare as plain string lists.
        for (const char* name : {"LblHeadLetters", "LblHeadAverage", "LblNJ22", "LblTotJ2", "LblLJ1", "LblLJ2",
                                 "LblMoyJ1", "LblMoyJ2", "LblHeadGameAverage", "LblHeadTotal", "LblMoyenne", "LblTotal",
                                 "LineScoreTable"}) {
            const QWidget* cell = window->findChild<QWidget*>(QString::fromLatin1(name));
            const QRect place = cell->geometry();
            layout << QStringLiteral("%1 %2 at %3,%4")
                          .arg(QString::fromLatin1(name), cell->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                          .arg(place.x())
                          .arg(place.y());
        }
        return layout;
    }

    // A window of that mode, as its game begins (the Classic leader box answered).
    void openStarted(GameMode mode)
    {
        // The Classic start brings up a leader box, answered Ok before the window opens.
        if (mode == GameMode::Classic) platform->queueAnswer(MessageAnswer::Ok);
        open(mode);
    }

    // The share of a picture's pixels that are not transparent.
    static double coveredShare(const QImage& picture)
    {
        // Converted so every pixel has an alpha channel to read.
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        int covered = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x) covered += qAlpha(argb.pixel(x, y)) > 0;
        // Covered pixels over all pixels; for example, 200 covered pixels in a 24 by 24 picture
        // give 200 / 576, about 0.35.
        return double(covered) / (argb.width() * argb.height());
    }

    void drag(QPoint from, QPoint to) { dragOn(area(), from, to); }

    // Whether the top-left corner of the tile shows the mark colour of that square kind.
    bool showsMark(const QRect& tile, const QColor& colour)
    {
        // Only the top-left quarter of the grabbed tile is searched, for an exact match of the
        // colour.
        const QImage image = area()->grab(tile).toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height() / 2; ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                if (QColor(image.pixel(x, y)) == colour) return true;
        return false;
    }

private slots:
    void init()
    {
        makeProgram();
    }

    void cleanup()
    {
        delete window;
        program.reset();
    }

    void dragsATileToTheCentreAndBack()
    {
        open(GameMode::Training);
        const int tile = tileInSlot(*program->game, 1, 3);
        drag(area()->slotRect(1, 3).center(), area()->squareRect(CentreSquare).center());
        // The dragged tile now lies on the centre square.
        QCOMPARE(tileOnSquare(*program->game, CentreSquare), tile);
        // With a tile on the board, both CmdPoint and CmdRange become enabled.
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("CmdPoint"))->isEnabled());
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("CmdRange"))->isEnabled());

        // Dragging it back returns it to the same slot and empties the square.
        drag(area()->squareRect(CentreSquare).center(), area()->slotRect(1, 3).center());
        QCOMPARE(tileInSlot(*program->game, 1, 3), tile);
        QCOMPARE(tileOnSquare(*program->game, CentreSquare), NoTile);
    }

    void dropOnAnOccupiedSquareChangesNothing()
    {
        open(GameMode::Training);
        const int first = tileInSlot(*program->game, 1, 1);
        const int second = tileInSlot(*program->game, 1, 2);
        drag(area()->slotRect(1, 1).center(), area()->squareRect(CentreSquare).center());
        // The second drop lands on the now occupied centre, so the first tile stays and the second
        // stays in its slot.
        drag(area()->slotRect(1, 2).center(), area()->squareRect(CentreSquare).center());
        QCOMPARE(tileOnSquare(*program->game, CentreSquare), first);
        QCOMPARE(tileInSlot(*program->game, 1, 2), second);
        // A point near the area's corner is neither slot nor square, so the tile stays in its
        // slot.
        drag(area()->slotRect(1, 2).center(), QPoint(2, 2));
        QCOMPARE(tileInSlot(*program->game, 1, 2), second);
    }

    void premiumMarksTakeTheColourOfTheSquare()
    {
        open(GameMode::Training);
        const std::pair<int, SquareKind> squares[] = {{113, SquareKind::CentreStar},  {17, SquareKind::DoubleWord},
                                                      {21, SquareKind::TripleLetter}, {4, SquareKind::DoubleLetter},
                                                      {2, SquareKind::Plain}};
        int slot = 1;
        // Slots 1 to 5 in turn each go to the next square of the list.
        for (const auto& [square, kind] : squares) {
            drag(area()->slotRect(1, slot).center(), area()->squareRect(square).center());
            ++slot;
            const QRect tile = area()->squareRect(square);
            if (kind == SquareKind::Plain) {
                // A plain square shows none of the four premium colours.
                for (SquareKind other : {SquareKind::TripleWord, SquareKind::DoubleWord, SquareKind::TripleLetter,
                                         SquareKind::DoubleLetter})
                    QVERIFY2(!showsMark(tile, premiumMarkColour(other)), "a plain square gives no mark");
            } else {
                QVERIFY2(showsMark(tile, premiumMarkColour(kind)), qPrintable(QString::number(square)));
            }
        }
    }

    void trainingShowsNoSecondPlayerRow()
    {
        open(GameMode::Training);
        // In Training none of the second player's cells and neither overall cell is visible.
        for (const char* name : {"LblNJ22", "LblTotJ2", "LblMoyJ2", "LblTotal", "LblMoyenne"})
            QVERIFY2(!window->findChild<QLabel*>(QString::fromLatin1(name))->isVisible(), name);
        QCOMPARE(window->windowTitle(), QStringLiteral("Vorbix          - Training mode"));
        // Passing is not offered in Training.
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("CmdPasse"))->isEnabled());
    }

    void classicShowsBothRowsAndTheLeadersRack()
    {
        platform->queueAnswer(MessageAnswer::Ok);
        open(GameMode::Classic);
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("LblNJ22"))->isVisible());
        // The leader's rack letters, held at index 1, show in LblLJ1, seven of them.
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("LblLJ1"))->text(), program->display.rackLetters[1]);
        QCOMPARE(program->display.rackLetters[1].size(), 7);
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("Info"))->text().startsWith(QStringLiteral("Anne leads.")));
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("CmdPasse"))->isEnabled());
    }

    // On a desktop without an icon theme every icon button shows the game's
    // own drawing, distinct from the others, drawn anew at a device pixel ratio of 2.
    void everyIconShowsItsOwnPictureWithoutAnIconTheme()
    {
        const QStringList themePaths = QIcon::themeSearchPaths();
        const QStringList fallbackPaths = QIcon::fallbackSearchPaths();
        // With both search paths empty, no theme icon can be found; the old paths are put back at
        // the end.
        QIcon::setThemeSearchPaths({});
        QIcon::setFallbackSearchPaths({});
        open(GameMode::Training);
        QList<QImage> pictures;
        for (const char* name : {"CmdCherche", "CmdDico", "CmdMeilleur", "CmdBestPlays", "CmdOuvre", "CmdEnreg",
                                 "CmdSupp", "CmdOp", "CmdAp", "CmdLinks", "CmdQuitte", "CmdUnseen"}) {
            const QPushButton* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
            QVERIFY2(!button->icon().isNull(), name);
            for (const qreal ratio : {1.0, 2.0}) {
                // Each icon must be drawn at its button's icon size times the ratio, with more
                // than 30% of its pixels covered.
                const QImage picture = button->icon().pixmap(button->iconSize(), ratio).toImage();
                QVERIFY2(picture.size() == button->iconSize() * ratio, name);
                QVERIFY2(coveredShare(picture) > 0.3, name);
                if (ratio == 2.0) {
                    // The 2x pictures are collected to show that no two buttons share one.
                    QVERIFY2(!pictures.contains(picture), name);
                    pictures.append(picture);
                }
            }
        }
        QVERIFY(!applicationIcon().pixmap(QSize(64, 64), 2.0).isNull());
        QIcon::setThemeSearchPaths(themePaths);
        QIcon::setFallbackSearchPaths(fallbackPaths);
    }

    void namesAndFourDigitScoresShowWholeBesideTheirNeighbours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("score");
        // Rows pair ten wide letters with four-digit scores, and a ten-letter name with a negative
        // score of four characters.
        QTest::newRow("ten wide capitals") << QStringLiteral("WWWWWWWWWW") << 1234;
        QTest::newRow("a ten-letter name") << QStringLiteral("Alexandrin") << 9999;
        QTest::newRow("a negative score") << QStringLiteral("MMMMMMMMMM") << -999;
    }

    void namesAndFourDigitScoresShowWholeBesideTheirNeighbours()
    {
        QFETCH(QString, name);
        QFETCH(int, score);
        platform->queueAnswer(MessageAnswer::Ok);
        open(GameMode::Classic);
        GameState& game = *program->game;
        game.player1.name = game.player2.name = name;
        game.player1.score = game.player2.score = score;
        // Called after changing the state directly, so the labels show the new names and scores.
        window->displayChanged();
        const auto label = [this](const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name)); };
        const auto showsWhole = [](const QLabel* shown) {
            // A label shows its text whole when the text's width fits the label's contents.
            return QFontMetrics(shown->font()).horizontalAdvance(shown->text()) <= shown->contentsRect().width();
        };
        const char* const rows[][3] = {{"LblNJ11", "LblTotJ1", "LblLJ1"}, {"LblNJ22", "LblTotJ2", "LblLJ2"}};
        for (const auto& [nameLabel, pointsLabel, lettersLabel] : rows) {
            QCOMPARE(label(nameLabel)->text(), name);
            QCOMPARE(label(pointsLabel)->text(), QString::number(score));
            QVERIFY2(showsWhole(label(nameLabel)), nameLabel);
            QVERIFY2(showsWhole(label(pointsLabel)), pointsLabel);
            QVERIFY(label(nameLabel)->font().bold());
            // The name cell ends before the points cell, and the points cell ends before the rack
            // letters cell.
            QVERIFY(label(nameLabel)->geometry().right() < label(pointsLabel)->x());
            QVERIFY(label(pointsLabel)->geometry().right() < label(lettersLabel)->x());
        }
    }

    void openingAGameLaysOutTheScoreTableForItsMode_data()
    {
        QTest::addColumn<GameMode>("from");
        QTest::addColumn<GameMode>("opened");
        const std::pair<GameMode, const char*> modes[] = {
            {GameMode::Training, "Training"}, {GameMode::Classic, "Classic"}, {GameMode::Duplicate, "Duplicate"}};
        // Every pair of the three modes, nine rows, each mode opening each mode including itself.
        for (const auto& [from, fromName] : modes)
            for (const auto& [opened, openedName] : modes)
                QTest::addRow("%s opens %s", fromName, openedName) << from << opened;
    }

    // Opening a saved game lays the table out as at the start of a game of the opened mode.
    void openingAGameLaysOutTheScoreTableForItsMode()
    {
        QFETCH(GameMode, from);
        QFETCH(GameMode, opened);
        const QString path = folder->filePath(QStringLiteral("Saved.par"));
        openStarted(opened);
        // The layout of a fresh game of the opened mode, taken before saving it.
        const QStringList started = scoreTableLayout();
        platform->queueFile(ChosenFile{path, QStringLiteral("Saved.par")});
        // saveGame takes the queued file as the place to save.
        QVERIFY(saveGame(*program));
        // Deleted before a window of the starting mode opens for the same program.
        delete window;

        openStarted(from);
        platform->queueFile(ChosenFile{path, QStringLiteral("Saved.par")});
        // An Ok for the box that comes during the opening, after the file is taken.
        platform->queueAnswer(MessageAnswer::Ok);
        QTest::mouseClick(buttonNamed(window, "CmdOuvre"), Qt::LeftButton);
        QCOMPARE(program->game->mode, opened);
        // After opening, the table is laid out as it was at the start of the opened mode.
        QCOMPARE(scoreTableLayout(), started);
        QVERIFY(platform->allAnswersUsed());
    }

    void closingAsksToQuitAndWritesTheSettings()
    {
        open(GameMode::Training);
        // Cancelling the quit question keeps the window open.
        platform->queueAnswer(MessageAnswer::Cancel);
        window->close();
        QVERIFY(window);
        QCOMPARE(platform->shown.back().text, QStringLiteral("Quit the game ?"));
        QVERIFY(platform->shown.back().title.isEmpty());
        // The settings file exists after the cancelled close.
        QVERIFY(QFile::exists(program->settingsPath()));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
