/*
 * Exercises the main window's board typing and rack handling through the keyboard and mouse.
 * Scripted answers are queued on the platform before each step that would show a box. A shared
 * helper sets the rack of the player to move, and clicked squares set the typing cursor. Typed
 * letters are then read back from the game state square by square and slot by slot. Squares are
 * numbered row by row, fifteen to a row, so 113 is the centre and adding 15 moves one row down.
 */
#include <QPushButton>
#include <QtTest>

#include <algorithm>

#include "game/program/game_start.h"
#include "scripted_program_test.h"
#include "ui/main_window.h"
#include "ui/play_area.h"
#include "window_driving.h"

using namespace vorbix;
using namespace vorbix::testing;

// A play typed on the board with the keys, and the rack put in order by hand,
// in the real main window.
class BoardTypingTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;

    // The window is kept in a QPointer, so if the window is destroyed elsewhere the pointer
    // becomes null and cleanup's delete does nothing.
    void open(GameMode mode) { window = openGameWindow(mode); }

    // The rack of the player to move holds these letters, in slot order ('?' a blank).
    void setRack(const char* letters)
    {
        // The window is repainted after the rack is replaced.
        setRackOfPlayerToMove(letters);
        window->update();
    }

    PlayArea* area() { return window->playArea(); }
    void clickSquare(int square) { QTest::mouseClick(area(), Qt::LeftButton, {}, area()->squareRect(square).center()); }
    // Keys reach the board whichever control of the main window has the focus.
    void type(const char* keys) { QTest::keyClicks(window->focusWidget() ? window->focusWidget() : window.data(), keys); }
    void press(Qt::Key key) { QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.data(), key); }
    QString boardWord(std::initializer_list<int> squares)
    {
        QString word;
        for (const int square : squares) {
            // An empty square reads as ".".
            const int tile = tileOnSquare(*program->game, square);
            word += tile == NoTile ? QChar(u'.') : QChar::fromLatin1(letterOf(*program->game, tile));
        }
        return word;
    }
    // Slot by slot, "." for an empty slot.
    QString rack()
    {
        const GameState& game = *program->game;
        QString letters;
        for (int slot = 1; slot <= RackSize; ++slot) {
            const int tile = tileInSlot(game, rackOfCurrentPlayer(game), slot);
            letters += tile == NoTile ? QChar(u'.') : QChar::fromLatin1(letterOf(game, tile));
        }
        return letters;
    }
    QPushButton* button(const char* name) { return buttonNamed(window, name); }

    void commitTyped()
    {
        // Two answers are queued before Return, because committing a play can show a message and a
        // choice. advance(100) then lets the program's timers run.
        platform->queueAnswer(MessageAnswer::Ok);
        platform->queueChoice(DialogChoice::First);
        press(Qt::Key_Return);
        platform->advance(100);
    }

private slots:
    void init() { makeProgram(); }

    void cleanup()
    {
        delete window;
        program.reset();
    }

    void typedWordsRunAcrossAndDownThroughCommittedTiles()
    {
        open(GameMode::Training);
        setRack("CATSONE");
        // Tiles are laid across from 112, so the cursor ends on 115 and the T goes to 114.
        clickSquare(112);
        type("cat");
        QCOMPARE(boardWord({112, 113, 114}), QStringLiteral("CAT"));
        QCOMPARE(rack(), QStringLiteral("...SONE"));
        QCOMPARE(program->display.cursorSquare, 115);
        QVERIFY(button("CmdPoint")->isEnabled());
        QCOMPARE(program->display.tileMark[tileOnSquare(*program->game, 113)], SquareKind::CentreStar);

        commitTyped();
        QVERIFY(program->game->tiles[tileOnSquare(*program->game, 113)].locked);
        QCOMPARE(program->display.lastPlay, (std::vector<int>{112, 113, 114}));

        // Down through the committed A: the cursor passes over it.
        setRack("ORETSIN");
        clickSquare(98);
        // A second click on the same square turns the cursor to run down.
        clickSquare(98);
        QVERIFY(program->display.cursorDown);
        type("or");
        // The cursor skips the committed A on 113, so "or" lands on 98 and 128 and the cursor
        // stops on 143; only those two new squares make up the last play.
        QCOMPARE(boardWord({98, 113, 128}), QStringLiteral("OAR"));
        QCOMPARE(program->display.cursorSquare, 143);
        commitTyped();
        QCOMPARE(program->display.lastPlay, (std::vector<int>{98, 128}));

        // Space turns the cursor, the arrows move it.
        clickSquare(1);
        press(Qt::Key_Space);
        QVERIFY(program->display.cursorDown);
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        QCOMPARE(program->display.cursorSquare, 17);
        // From 17, one step up reaches 2 in the top row, and the second step up leaves the cursor
        // where it is.
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(program->display.cursorSquare, 2);
        QVERIFY(platform->allAnswersUsed());
    }

    void backspaceAndEscapeTakeTilesBack()
    {
        open(GameMode::Training);
        setRack("CATSONE");
        clickSquare(111);
        type("cats");
        press(Qt::Key_Backspace);
        QCOMPARE(boardWord({111, 112, 113, 114}), QStringLiteral("CAT."));
        // The tile taken back fills the first empty slot, so S goes back to slot 1, and the cursor
        // steps back to 114.
        QCOMPARE(rack(), QStringLiteral("S...ONE"));
        QCOMPARE(program->display.cursorSquare, 114);
        // Escape returns every typed tile, all seven, and puts the cursor back on the square where
        // typing began.
        press(Qt::Key_Escape);
        QCOMPARE(boardWord({111, 112, 113}), QStringLiteral("..."));
        QCOMPARE(rackCount(*program->game, 1), 7);
        QVERIFY(!button("CmdPoint")->isEnabled());
        QVERIFY(!button("CmdRange")->isEnabled());
        QCOMPARE(program->display.cursorSquare, 111);

        // With the last typed tile taken back, nothing is left to count.
        type("a");
        press(Qt::Key_Backspace);
        QVERIFY(!button("CmdPoint")->isEnabled());
        // Enter counts only when "Count the points" is enabled: no box.
        press(Qt::Key_Return);
        QVERIFY(platform->shown.empty());
    }

    void aBlankStandsForAMissingLetterAndOtherKeysAreRefusedOnTheInfoLine()
    {
        open(GameMode::Training);
        setRack("CAT?ONE");
        clickSquare(112);
        // There is no S on the rack, so the blank is laid on 115 and given the letter S.
        type("cats");
        const int blank = tileOnSquare(*program->game, 115);
        QVERIFY(isBlank(blank));
        QCOMPARE(program->game->tiles[blank].assignedLetter, 'S');

        type("z");
        QCOMPARE(labelText(window, "Info"), QStringLiteral("There is no Z on your rack."));
        type("7");
        QCOMPARE(labelText(window, "Info"), QStringLiteral("There is no 7 on your rack."));
        // Refused keys only change the info line; they lay nothing and show no box.
        QCOMPARE(tileOnSquare(*program->game, 116), NoTile);
        QVERIFY(platform->shown.empty());
    }

    void accentedKeysLayThePlainLettersTile()
    {
        open(GameMode::Training);
        setRack("ETECNAS");
        clickSquare(112);
        // QTest types ASCII only: each key is sent with its Latin-1 key code and text.
        for (const QChar key : QString::fromUtf8("\xC3\xA9t\xC3\xA9\xC3\xA7\xC3\x91")) {  // étéçÑ
            QWidget* focused = window->focusWidget() ? window->focusWidget() : window.data();
            QTest::sendKeyEvent(QTest::Click, focused, Qt::Key(key.toUpper().unicode()), QString(key), Qt::NoModifier);
        }
        QCOMPARE(boardWord({112, 113, 114, 115, 116}), QStringLiteral("ETECN"));
        // Each accented letter lays the tile of its plain letter rather than using a blank, and
        // leaves A and S on the rack.
        for (const int square : {112, 114, 115, 116}) QVERIFY(!isBlank(tileOnSquare(*program->game, square)));
        QCOMPARE(rack(), QStringLiteral(".....AS"));
        QVERIFY(platform->shown.empty());
    }

    void typingServesThePlayerToMoveInClassic()
    {
        open(GameMode::Classic);
        // Passing asks for confirmation; the Ok answer lets the turn move to player 2.
        platform->queueAnswer(MessageAnswer::Ok);
        QTest::mouseClick(button("CmdPasse"), Qt::LeftButton);
        QCOMPARE(program->game->currentPlayer, 2);
        setRack("DOGSAIL");
        clickSquare(113);
        type("dog");
        QCOMPARE(boardWord({113, 114, 115}), QStringLiteral("DOG"));
        // The three tiles come from player 2's rack, leaving 4, while player 1 keeps all 7.
        QCOMPARE(rackCount(*program->game, 2), 4);
        QCOMPARE(rackCount(*program->game, 1), 7);
    }

    void theRackIsPutInOrderByHand()
    {
        open(GameMode::Training);
        setRack("CATSONE");
        const QRect first = area()->slotRect(1, 1);
        // Dropping slot 1 on slot 4 moves C there and shifts A, T and S left. Then dropping slot 7
        // on slot 1 brings E to the front.
        dragOn(area(), first.center(), area()->slotRect(1, 4).center());
        QCOMPARE(rack(), QStringLiteral("ATSCONE"));
        dragOn(area(), area()->slotRect(1, 7).center(), first.center());
        QCOMPARE(rack(), QStringLiteral("EATSCON"));

        QString before = rack();
        std::sort(before.begin(), before.end());
        // The Shuffle button and then Ctrl+R each reorder the rack. The letters must stay the
        // same, and the bag count shows that no tiles were drawn.
        QTest::mouseClick(button("CmdShuffle"), Qt::LeftButton);
        QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
        QString after = rack();
        QVERIFY(after != QStringLiteral("EATSCON"));
        std::sort(after.begin(), after.end());
        QCOMPARE(after, before);
        QCOMPARE(bagCount(*program->game), TileCount - RackSize);
    }
};

QTEST_MAIN(BoardTypingTest)
#include "board_typing_test.moc"
