/*
 * Opens a Training game in the main window and checks a hidden diagnostics panel and the frames
 * kept outside the visible client area. A run of keys typed into the focus sink shows and enables
 * the panel; its buttons then place tiles, change the window size, list the loaded words and show
 * marks on square grids. Every test starts from a fresh program and a window opened by init; tests
 * that expect a message box queue its answer first.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "game/program/game_start.h"
#include "platform/twips.h"
#include "scripted_program_test.h"
#include "ui/main_window.h"
#include "ui/play_area.h"

using namespace vorbix;
using vorbix::testing::ScriptedProgramTest;

class DiagnosticsPanelTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;

    // Looks a control up by object name and ends the whole run if it is missing, so a renamed
    // control fails loudly instead of giving a null pointer.
    template <typename Widget = QWidget>
    Widget* child(const char* name) const
    {
        auto* found = window->findChild<Widget*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

    void click(const char* name) const { QTest::mouseClick(child(name), Qt::LeftButton); }
    // The diagnostics panel, hidden and disabled until unlocked.
    QWidget* panel() const { return child("FraControle"); }

    void open()
    {
        // A Training game with one person and no second player.
        window = new MainWindow(*program, GameStart{GameMode::Training, QStringLiteral("Anne"), QString(), 1});
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) qWarning("main window not exposed");
        // Moves the clock past the start of the game.
        platform->advance(600);
    }

    // Types, into the focus sink, the key run that unlocks the panel.
    void unlock() const { QTest::keyClicks(child("FocusSink"), QStringLiteral("kwz")); }

private slots:
    void init()
    {
        makeProgram();
        open();
    }

    void cleanup()
    {
        delete window;
        program.reset();
    }

    void framesLieBeyondTheVisibleWindow()
    {
        // Each frame sits at or below the window's height, so none of it shows inside the window.
        for (const char* name : {"FraCompteur", "FraDrag", "FraLp", "FraLv"})
            QVERIFY2(child(name)->y() >= window->height(), name);
        QVERIFY(!panel()->isVisible());
        QVERIFY(!panel()->isEnabled());
    }

    void twoOfTheThreeKeysLeaveItLockedTheThirdUnlocks()
    {
        // This run, with repeats, capitals and other keys mixed in, leaves the panel hidden; the
        // single Z after it unlocks it.
        QTest::keyClicks(child("FocusSink"), QStringLiteral("kwkwKZ x"));
        QVERIFY(!panel()->isVisible());
        QTest::keyClick(child("FocusSink"), Qt::Key_Z);
        QVERIFY(panel()->isVisible());
        QVERIFY(panel()->isEnabled());
        // The panel's position is given in twips and turned into pixels.
        QCOMPARE(panel()->pos(), twipsToPixels(QPoint(300, 300)));
    }

    void allTilesThenTheRestSwapTheirButtons()
    {
        unlock();
        platform->queueAnswer(MessageAnswer::Ok);  // the count refuses such a board
        // Places tiles on the board, the centre square getting tile 101, and swaps this button for
        // CmdPlacer.
        click("CmdToutes");
        QVERIFY(!child("CmdToutes")->isVisible());
        QVERIFY(child("CmdPlacer")->isVisible());
        QCOMPARE(tileOnSquare(*program->game, CentreSquare), 101);
        QCOMPARE(child<QLabel>("Lv114")->text(), QStringLiteral("10"));

        // The reverse command also raises a message, so a second OK is queued.
        platform->queueAnswer(MessageAnswer::Ok);
        click("CmdPlacer");
        QVERIFY(child("CmdToutes")->isVisible());
        QVERIFY(!child("CmdPlacer")->isVisible());
        QVERIFY(platform->allAnswersUsed());
    }

    void windowSizeCommandsUncoverTheFrames()
    {
        unlock();
        click("CmdFenetre2");
        // Maximizing swaps this command for CmdFenetre1, which restores the window to its set
        // client size.
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QVERIFY(child("CmdFenetre1")->isVisible());
        QVERIFY(!child("CmdFenetre2")->isVisible());
        click("CmdFenetre1");
        QVERIFY(!(window->windowState() & Qt::WindowMaximized));
        QCOMPARE(window->size(), windowClientSize(11800, 8550));
        QVERIFY(child("CmdFenetre2")->isVisible());

        // Makes every tile visible, shows the second rack, and sets a larger window size that the
        // play area fills.
        click("CmdVisibles");
        QCOMPARE(window->size(), windowClientSize(13770, 7875));
        QCOMPARE(window->playArea()->size(), window->size());
        for (int tile = 1; tile <= TileCount; ++tile) QVERIFY(program->game->tiles[tile].visible);
        QVERIFY(program->display.rackShown[2]);
    }

    void gridsShowMarksAndTellTheirSquare()
    {
        // The grid reads the game state only when the display is refreshed, hence displayChanged.
        program->game->squareMark[17] = MarkPlayed;
        window->displayChanged();
        QLabel* mark = child<QLabel>("Lp17");
        // A played mark shows on its label with a yellow background; the label of square 1 is red.
        QCOMPARE(mark->text(), QStringLiteral("9"));
        QCOMPARE(mark->palette().color(QPalette::Window), QColor(Qt::yellow));
        QCOMPARE(child<QLabel>("Lv1")->palette().color(QPalette::Window), QColor(255, 0, 0));

        platform->queueAnswer(MessageAnswer::Ok);
        // Clicking a grid label shows a message with that square's number.
        QTest::mouseClick(mark, Qt::LeftButton);
        QCOMPARE(platform->shown.back().text, QStringLiteral("17"));
    }

    void dragFrameFollowsTheDraggedTile()
    {
        PlayArea* area = window->playArea();
        const int tile = tileInSlot(*program->game, 1, 3);
        // Skipped for a blank, since placing one would ask for its letter.
        if (isBlank(tile)) QSKIP("a blank would ask for its letter");
        const QPoint from = area->slotRect(1, 3).center();
        const QPoint to = area->squareRect(CentreSquare).center();
        // Press, move and release are sent apart so the area sees the move as a drag, which the
        // drag frame then reports.
        QTest::mousePress(area, Qt::LeftButton, {}, from);
        QTest::mouseMove(area, to);
        QTest::mouseRelease(area, Qt::LeftButton, {}, to);
        QCOMPARE(child<QLabel>("LblDragJet")->text(), QString::number(tile));
        QCOMPARE(child<QLabel>("LblDragCase")->text(), QStringLiteral("113"));
        QCOMPARE(tileOnSquare(*program->game, CentreSquare), tile);
    }

    void counterLabelCountsASecondAndLoadedWordsAreListed()
    {
        // After a second of game time the clock is running; a click on the counter label changes
        // the game time at once.
        platform->advance(1000);
        QVERIFY(program->game->clockActive);
        const QString before = program->game->gameTime;
        QTest::mouseClick(child("LblCompteur"), Qt::LeftButton);
        QVERIFY(program->game->gameTime != before);

        unlock();
        platform->queueAnswer(MessageAnswer::Ok);
        click("CmdMots");
        // The message joins the loaded words with " - ", so the count of separators checks how
        // many words are listed.
        QCOMPARE(platform->shown.back().text.count(QStringLiteral(" - ")), 13);
    }
};

QTEST_MAIN(DiagnosticsPanelTest)
#include "diagnostics_panel_test.moc"
