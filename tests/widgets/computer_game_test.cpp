/*
 * Plays a Classic game against the computer in a real main window, driven through a scripted
 * platform whose clock is moved by hand with advance() and whose message answers are queued in
 * advance. init gives each test a fresh program and a six-word list, and cleanup tears them down.
 * The data-driven test checks how the computer's level shows in a name tooltip and in the info
 * line at the start. The other test fixes both racks, lays a word with mouse drags, counts it,
 * then steps the clock through the computer's threaded search, its placing and its counting.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "dictionary/word_list.h"
#include "game/program/game_start.h"
#include "game/words/word_graphs.h"
#include "scripted_program_test.h"
#include "ui/main_window.h"
#include "ui/play_area.h"
#include "ui/tile_faces.h"
#include "window_driving.h"

// Lets the QTest data columns below carry an optional level, so the row without a level stands for
// a game between two persons.
Q_DECLARE_METATYPE(std::optional<vorbix::ComputerLevel>)

using namespace vorbix;
using namespace vorbix::testing;

// A Classic game against the computer in the real main window: the person
// lays a word with the mouse and counts it, the computer answers on the board.
class ComputerGameTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;

    // Dereferences program->game, so it is valid only after init has called makeProgram.
    GameState& game() { return *program->game; }

    // Both racks hold these letters, in slot order.
    void setRacks(const char* person, const char* computer)
    {
        // Empties both racks into the bag first, so each letter below can be drawn from the bag
        // whatever the deal put in the racks.
        for (int rack = 1; rack <= 2; ++rack)
            for (int slot = 1; slot <= RackSize; ++slot)
                if (const int tile = tileInSlot(game(), rack, slot)) returnToBag(game(), tile);
        for (int rack = 1; rack <= 2; ++rack) {
            int slot = 1;
            // Rack 1 takes the person's letters and rack 2 the computer's, filling slots from 1 in
            // the order given.
            for (const char* letter = rack == 1 ? person : computer; *letter; ++letter) {
                // Takes the lowest-numbered tile still in the bag that carries the letter, so the
                // bag must still hold one for each letter asked.
                int tile = 1;
                while (!(inBag(game(), tile) && TileTable[tile].letter == *letter)) ++tile;
                moveToSlot(game(), tile, rack, slot++);
            }
        }
        // Index 0 is left empty so the entries line up with rack numbers 1 and 2; the display
        // reads these texts instead of the game state.
        program->display.rackLetters = {QString(), rackText(game(), 1), rackText(game(), 2)};
    }

    // All drags happen on the play area, with points in its own coordinates.
    void drag(QPoint from, QPoint to) { dragOn(window->playArea(), from, to); }

    QPushButton* button(const char* name) { return buttonNamed(window, name); }
    QString label(const char* name) { return labelText(window, name); }

private slots:
    void init()
    {
        // A French default locale makes averages show with a decimal comma, as "6,00" is checked
        // below.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        makeProgram();
        // CAT and CATS are both listed so the computer can answer the person's CAT by adding an S.
        const QByteArray words = "AT\nTA\nACT\nCAT\nCATS\nSCAT\n";
        // The word count is the number of newline-ended lines, 6 here.
        program->wordList = *WordList::fromText(words, static_cast<int>(words.count('\n')), LengthRanges{});
    }

    void cleanup()
    {
        // The window is held by a QPointer, which is null if the window is already gone, and
        // deleting null does nothing.
        delete window;
        program.reset();
        // Puts back the C locale so later tests do not inherit the French format.
        QLocale::setDefault(QLocale::c());
    }

    void theComputersLevelShowsInItsRowAndAtTheStart_data()
    {
        QTest::addColumn<std::optional<ComputerLevel>>("level");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("lastInfoLine");
        // Without a level both players are persons: the name tooltip is the plain one, and the
        // start ends with the hint about moving letters to the board.
        QTest::newRow("two persons") << std::optional<ComputerLevel>() << QStringLiteral("Player's name")
                                     << QStringLiteral("To write a word, please take the letters from the strand to the board.");
        QTest::newRow("beginner") << std::optional<ComputerLevel>(ComputerLevel::Beginner)
                                  << QStringLiteral("Computer (Beginner)") << QStringLiteral("Against Computer (Beginner).");
        QTest::newRow("expert") << std::optional<ComputerLevel>(ComputerLevel::Expert)
                                << QStringLiteral("Computer (Expert)") << QStringLiteral("Against Computer (Expert).");
    }

    // Where the players look: the tooltip of the computer's name, and the info line as the game starts.
    void theComputersLevelShowsInItsRowAndAtTheStart()
    {
        QFETCH(std::optional<ComputerLevel>, level);
        QFETCH(QString, tooltip);
        QFETCH(QString, lastInfoLine);
        window = new MainWindow(*program, GameStart{GameMode::Classic, QStringLiteral("Anne"),
                                                    QStringLiteral("Computer"), 1, level});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The game start shows one message; its OK is queued before the clock is moved past the
        // start.
        platform->queueAnswer(MessageAnswer::Ok);
        platform->advance(600);
        // Only this label's tooltip follows the level; the next line checks that the other one
        // keeps the person's tooltip.
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("LblNJ22"))->toolTip(), tooltip);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("LblNJ11"))->toolTip(), QStringLiteral("Player's name"));
        // The info label holds several lines; only the first and the last are checked.
        const QStringList info = label("Info").split(QLatin1Char('\n'));
        QCOMPARE(info.first(), QStringLiteral("Anne leads."));
        QCOMPARE(info.last(), lastInfoLine);
        // Fails if the queued OK was never asked for.
        QVERIFY(platform->allAnswersUsed());
    }

    void thePersonPlaysAWordAndTheComputerAnswers()
    {
        window = new MainWindow(*program, GameStart{GameMode::Classic, QStringLiteral("Anne"),
                                                    QStringLiteral("Computer"), 1, ComputerLevel::Expert});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The graph, built meanwhile off the window's thread, is there when the computer first looks.
        QVERIFY(wordGraph(*program));
        platform->queueAnswer(MessageAnswer::Ok);
        platform->advance(600);
        // With these racks the person can lay CAT and the computer can extend it with its S.
        setRacks("CATEEEE", "SVVWKQJ");
        // The racks were changed behind the window's back; this makes it redraw from the new
        // state.
        window->displayChanged();
        // The computer's letters stay out of the score table.
        QCOMPARE(label("LblLJ2"), QString());

        PlayArea* area = window->playArea();
        // Drags rack slots 1 to 3 onto squares 112 to 114, laying C, A and T across the centre
        // square 113.
        for (int slot = 1; slot <= 3; ++slot)
            drag(area->slotRect(1, slot).center(), area->squareRect(111 + slot).center());
        // Queued before the click so the scripted platform has the answer ready when the count
        // asks for a choice.
        platform->queueChoice(DialogChoice::First);
        QTest::mouseClick(button("CmdPoint"), Qt::LeftButton);
        // The count updates the person's total at once, before any clock step.
        QCOMPARE(label("LblTotJ1"), QStringLiteral("10"));
        // Moving the clock passes the turn to the computer.
        platform->advance(100);

        // Its turn: its rack shows the backs of its tiles, the person's commands wait.
        QVERIFY(program->display.rackShown[2]);
        // The computer's first slot shows the back of its tile, while the person's A on square 113
        // shows its face.
        const int back = tileInSlot(game(), 2, 1);
        QVERIFY(tileLookOf(*program, back).back);
        QVERIFY(!tileLookOf(*program, tileOnSquare(game(), 113)).back);
        for (const char* name : {"CmdPoint", "CmdPasse", "CmdEchange", "CmdRange"})
            QVERIFY2(!button(name)->isEnabled(), name);
        QVERIFY(button("CmdNew")->isEnabled());
        // A drag from the computer's rack during its turn moves nothing; square 1 stays empty.
        drag(area->slotRect(2, 1).center(), area->squareRect(1).center());
        QCOMPARE(tileOnSquare(game(), 1), NoTile);
        // The area must still paint while the computer is thinking.
        QVERIFY(!area->grab().isNull());

        // It thinks on a worker thread; the window looks every 10 ms whether it is done.
        platform->advance(150);
        // Waits for the worker so the next 10 ms step is sure to find the result ready.
        program->computerTurn.thinking.waitForFinished();
        platform->advance(10);
        // The computer lays its S on square 115 next to CAT; the tile is not locked and its total
        // is still 0 until the clock moves on.
        const int laid = tileOnSquare(game(), 115);
        QVERIFY(laid != NoTile);
        QVERIFY2(!game().tiles[laid].locked, "laid, not yet counted");
        QCOMPARE(label("LblTotJ2"), QStringLiteral("0"));
        // After this second the computer's play is counted: the tile is locked, its total and
        // average show 6, and both plays are in the history.
        platform->advance(1000);

        QVERIFY(game().tiles[laid].locked);
        QCOMPARE(label("LblTotJ2"), QStringLiteral("6"));
        QCOMPARE(label("LblMoyJ2"), QStringLiteral("6,00"));
        QCOMPARE(label("LblTirage"), QStringLiteral("2"));
        QVERIFY(label("Info").contains(QStringLiteral("Anne play.")));
        QCOMPARE(game().history.size(), 2);
        // Each history line starts with the turn number, then the player's name padded to a fixed
        // width, then the word.
        QVERIFY(game().history[0].startsWith(QStringLiteral(" 01  Anne        CAT ")));
        QVERIFY(game().history[1].startsWith(QStringLiteral(" 01  Computer    CATS ")));
        // One more step hands the turn back, showing the person's rack and enabling the pass
        // command again.
        platform->advance(100);
        QVERIFY(program->display.rackShown[1]);
        QVERIFY(button("CmdPasse")->isEnabled());
        QVERIFY(platform->allAnswersUsed());
    }
};

QTEST_MAIN(ComputerGameTest)
#include "computer_game_test.moc"
