/*
 * Drives the real main window through whole turns. Each test opens a game, sets the rack of the
 * player to move, lays tiles by mouse drags from rack slots to board squares, queues the replies
 * the scripted platform will give to the boxes, and clicks buttons found by object name. It then
 * checks labels, button states, the game state and the boxes the platform recorded. Replies are
 * queued before the click that opens their boxes, and init and cleanup rebuild the program and the
 * locale so no test sees another's state.
 */
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "game/program/game_start.h"
#include "scripted_program_test.h"
#include "ui/main_window.h"
#include "ui/play_area.h"
#include "window_driving.h"

using namespace vorbix;
using namespace vorbix::testing;

// A turn played in the real main window: tiles dragged with the mouse, the
// game commands clicked, the boxes answered through the scripted desktop.
class TurnPlayTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;

    void open(GameMode mode) { window = openGameWindow(mode); }

    void drag(QPoint from, QPoint to) { dragOn(window->playArea(), from, to); }

    // Each pair is a rack slot of the player to move and a board square: {1, 112} drags the centre
    // of slot 1 onto the centre of square 112. The rack is looked up again for every drag.
    void layFromSlots(std::initializer_list<std::pair<int, int>> slotToSquare)
    {
        for (const auto& [slot, square] : slotToSquare)
            drag(window->playArea()->slotRect(rackOfCurrentPlayer(*program->game), slot).center(),
                 window->playArea()->squareRect(square).center());
    }

    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QPushButton* button(const char* name) { return buttonNamed(window, name); }
    QString label(const char* name) { return labelText(window, name); }

private slots:
    void init()
    {
        // The French locale makes decimals use a comma, which is why the average below reads
        // "10,00".
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        makeProgram();
    }

    void cleanup()
    {
        delete window;
        program.reset();
        // Puts the C locale back so the French default cannot leak into whatever runs next.
        QLocale::setDefault(QLocale::c());
    }

    void countThePointsCommitsTheFirstWord()
    {
        open(GameMode::Training);
        setRackOfPlayerToMove("CATSONE");
        // With the rack CATSONE, slots 1 to 3 laid on squares 112 to 114 form CAT, the word named
        // in the boxes checked below.
        layFromSlots({{1, 112}, {2, 113}, {3, 114}});
        // Ok dismisses the invalid-word box and First confirms the points. Both must be queued
        // before the click that raises them.
        platform->queueAnswer(MessageAnswer::Ok);
        platform->queueChoice(DialogChoice::First);
        click("CmdPoint");

        // The refusal is the second box from the end and the confirmation is the last, so the word
        // is counted even though the dictionary rejects it.
        QCOMPARE(platform->shown[platform->shown.size() - 2].text,
                 QStringLiteral("Invalid word !\r\n\r\nCAT\r\n\r\nis not in the dictionnary.        "));
        QCOMPARE(platform->shown.back().text,
                 QStringLiteral("This word makes you earn     \r\n10\r\npoints.\r\n  Do you confirm ?"));
        QCOMPARE(label("LblTotJ1"), QStringLiteral("10"));
        QCOMPARE(label("LblMoyJ1"), QStringLiteral("10,00"));
        QCOMPARE(label("LblTirage"), QStringLiteral("2"));
        QVERIFY(!button("CmdPoint")->isEnabled());
        QVERIFY(button("CmdEnreg")->isEnabled());
        // Once the scripted platform has advanced, player 1 again holds seven tiles, so the three
        // laid tiles have been replaced from the bag.
        platform->advance(100);
        QCOMPARE(rackCount(*program->game, 1), 7);

        // The placed tiles are locked: dragging one back changes nothing.
        drag(window->playArea()->squareRect(113).center(), window->playArea()->slotRect(1, 1).center());
        QVERIFY(tileOnSquare(*program->game, 113) != NoTile);

        // The history window lists one row per committed move: the move number, the player's name,
        // then the word padded to a fixed width.
        click("CmdRecap1");
        auto* history = window->findChild<QWidget*>(QStringLiteral("FrmRec"));
        QVERIFY(history && history->isVisible());
        auto* list = history->findChild<QListWidget*>(QStringLiteral("LstR"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text().left(24), QStringLiteral(" 01  Anne        CAT    "));
    }

    void aRefusedPlacementStaysOnTheBoard()
    {
        open(GameMode::Training);
        setRackOfPlayerToMove("CATSONE");
        // Squares 110 and 111 leave the central square empty, which is what triggers the warning
        // checked below.
        layFromSlots({{1, 110}, {2, 111}});
        platform->queueAnswer(MessageAnswer::Ok);
        click("CmdPoint");
        QCOMPARE(platform->shown.back().icon, MessageIcon::Warning);
        QCOMPARE(label("Info"),
                 QStringLiteral("Move the letters of the word so that one letter is on the central square."));
        QVERIFY(!button("CmdPoint")->isEnabled());
        QVERIFY(tileOnSquare(*program->game, 110) != NoTile);
        // The refused tile stays where it was dropped but unlocked, so the player can still move
        // it.
        QVERIFY(!program->game->tiles[tileOnSquare(*program->game, 110)].locked);
    }

    void aCutDragPutsTheTileBack_data()
    {
        QTest::addColumn<bool>("byBox");
        QTest::newRow("a box opens while the tile is held") << true;
        QTest::newRow("a press on an empty square") << false;
    }

    // The release of the drag is lost; the tile shows in its slot again and no later click lays it.
    void aCutDragPutsTheTileBack()
    {
        // Chooses how the drag is cut: by an application-modal box opened mid-drag, or by a second
        // press while the first is held.
        QFETCH(bool, byBox);
        open(GameMode::Training);
        setRackOfPlayerToMove("CATSONE");
        PlayArea* area = window->playArea();
        const QPoint slot = area->slotRect(1, 1).center();
        const QPoint centre = area->squareRect(CentreSquare).center();
        area->update();
        // The slot's colour is sampled after a repaint, before the drag, so the later grab can
        // show the tile drawn back in its slot.
        const QColor atRest = area->grab().toImage().pixelColor(slot);
        const int tile = tileInSlot(*program->game, 1, 1);

        QTest::mousePress(area, Qt::LeftButton, {}, slot);
        QTest::mouseMove(area, centre);
        if (byBox) {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Vorbix"), QStringLiteral("Count the points"),
                            QMessageBox::Ok, window);
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            box.close();
        } else {
            QTest::mousePress(area, Qt::LeftButton, {}, area->squareRect(CentreSquare + 1).center());
        }
        // This release lands on the centre square, yet the tile must still be in slot 1 of rack 1,
        // because the drag was already cut.
        QTest::mouseRelease(area, Qt::LeftButton, {}, centre);
        QCOMPARE(tileInSlot(*program->game, 1, 1), tile);
        QCOMPARE(area->grab().toImage().pixelColor(slot), atRest);

        // A click on an empty square after the cut drag must not drop the formerly held tile
        // there.
        QTest::mouseClick(area, Qt::LeftButton, {}, area->squareRect(CentreSquare + 2).center());
        QCOMPARE(tileOnSquare(*program->game, CentreSquare + 2), NoTile);
        QCOMPARE(tileInSlot(*program->game, 1, 1), tile);
    }

    void classicSkipAndTradeHandTheTurnOver()
    {
        open(GameMode::Classic);
        // Ok answers the box raised by the skip command; the turn then passes to player 2, Bob.
        platform->queueAnswer(MessageAnswer::Ok);
        click("CmdPasse");
        QCOMPARE(program->game->currentPlayer, 2);
        QVERIFY(label("Info").contains(QStringLiteral("Bob play.")));
        QCOMPARE(label("LblTirage"), QStringLiteral("1"));

        setRackOfPlayerToMove("AEERST");
        platform->queueAnswer(MessageAnswer::Ok);
        // The queued text "ee" is the player's typed answer to the exchange's input box. After it
        // the turn returns to player 1, with two moves in the history.
        platform->queueText(QStringLiteral("ee"));
        click("CmdEchange");
        QCOMPARE(program->game->currentPlayer, 1);
        QCOMPARE(label("LblTirage"), QStringLiteral("2"));
        QCOMPARE(program->game->history.size(), 2);
        // Fails if any queued reply was left unconsumed, that is, if a box that should have opened
        // never did.
        QVERIFY(platform->allAnswersUsed());
    }
};

QTEST_MAIN(TurnPlayTest)
#include "turn_play_test.moc"
