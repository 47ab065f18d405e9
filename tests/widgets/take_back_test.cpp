/*
 * Plays CAT in a Training game of the real main window, then takes the turn back, first with
 * Ctrl+Z and then with the button. After a take-back the rack, the board, the score and draw
 * labels, the info line and the history are back to how the turn began, and the button is disabled
 * again. In a Classic game the button is hidden, and Ctrl+Z leaves the tiles untouched.
 */
#include <QPushButton>
#include <QtTest>

#include "game/turns/take_back.h"
#include "scripted_program_test.h"
#include "ui/main_window.h"
#include "ui/play_area.h"
#include "window_driving.h"

using namespace vorbix;
using namespace vorbix::testing;

// "Take back" in the real main window: its button and Ctrl+Z.
class TakeBackTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;

    QPushButton* button(const char* name) { return buttonNamed(window, name); }
    QString label(const char* name) { return labelText(window, name); }
    // The letters of player 1's rack, in slot order.
    QString rack() { return slotOrderLetters(*program->game, 1); }

    // CAT from H7, counted and confirmed, the rack refilled.
    void playCat()
    {
        // Drags rack slots 1 to 3 onto squares 112 to 114.
        for (const auto& [slot, square] : {std::pair{1, 112}, {2, 113}, {3, 114}})
            dragOn(window->playArea(), window->playArea()->slotRect(1, slot).center(),
                   window->playArea()->squareRect(square).center());
        // Queues answers for the message box and the choice that counting the word raises.
        platform->queueAnswer(MessageAnswer::Ok);
        platform->queueChoice(DialogChoice::First);
        QTest::mouseClick(button("CmdPoint"), Qt::LeftButton);
        platform->advance(100);
    }

private slots:
    void init() { makeProgram(); }

    void cleanup()
    {
        delete window;
        program.reset();
    }

    void ctrlZTakesTheTurnBackAndTheButtonFollows()
    {
        window = openGameWindow(GameMode::Training);
        setRackOfPlayerToMove("CATSONE");
        // The turn begins with the rack the test gave it.
        rememberTurnStart(*program);
        QVERIFY(button("CmdTakeBack")->isVisible());
        QVERIFY(!button("CmdTakeBack")->isEnabled());
        QVERIFY(button("CmdTakeBack")->toolTip().contains(QStringLiteral("Ctrl+Z")));

        playCat();
        // CAT scores 10, and the draw label moves from 1 to 2.
        QCOMPARE(label("LblTotJ1"), QStringLiteral("10"));
        QCOMPARE(label("LblTirage"), QStringLiteral("2"));
        QVERIFY(button("CmdTakeBack")->isEnabled());
        QVERIFY(rack() != QStringLiteral("CATSONE"));

        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rack(), QStringLiteral("CATSONE"));
        QCOMPARE(tileOnSquare(*program->game, 112), NoTile);
        QCOMPARE(label("LblTotJ1"), QStringLiteral("0"));
        QCOMPARE(label("LblTirage"), QStringLiteral("1"));
        QCOMPARE(label("Info"), QStringLiteral("Turn 1 is taken back."));
        // The taken-back turn leaves no entry in the history, and the button is disabled again.
        QVERIFY(program->game->history.isEmpty());
        QVERIFY(!button("CmdTakeBack")->isEnabled());

        playCat();
        QTest::mouseClick(button("CmdTakeBack"), Qt::LeftButton);
        QCOMPARE(rack(), QStringLiteral("CATSONE"));
        QVERIFY(platform->allAnswersUsed());
    }

    void twoPlayersSeeNoTakeBack()
    {
        window = openGameWindow(GameMode::Classic);
        QVERIFY(!button("CmdTakeBack")->isVisible());
        // A copy of the game made before the key press, so the tiles can be compared afterwards.
        const GameState before = *program->game;
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(program->game->tiles == before.tiles);
    }
};

QTEST_MAIN(TakeBackTest)
#include "take_back_test.moc"
