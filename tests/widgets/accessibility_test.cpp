/*
 * Opens a game window over a fresh scripted program and checks what Qt's accessibility layer
 * reports. That covers the board as a table of named cells with row and column headers, the rack
 * slots as list items, and the names and descriptions of the buttons in three interface languages.
 * It also covers the key shortcuts of the tools and a short training game played with keys alone.
 * Small helpers query the play area's accessible interface anew on each call and walk to its
 * children by index, so they read the state as it stands after displayChanged. Each test builds
 * its program through init, and cleanup tears the window down before the program and puts the
 * English interface back.
 */
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <utility>

#include "dictionary/word_list.h"
#include "game/program/interface_language.h"
#include "scripted_program_test.h"
#include "ui/main_window.h"
#include "ui/play_area.h"
#include "window_driving.h"

using namespace vorbix;
using namespace vorbix::testing;

// The game as a screen reader reads it: through Qt's accessible interfaces, never
// through pixels (the events they raise are spied under tests/desktop, where
// the accessibility bus makes them flow).
class AccessibilityTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;
    // Queried anew each time; as the tests show, its child 0 is the board table, child 1 the rack
    // and child 2 an invisible element.
    QAccessibleInterface* areaInterface() { return QAccessible::queryAccessibleInterface(window->playArea()); }
    QAccessibleTableInterface* board() { return areaInterface()->child(0)->tableInterface(); }
    // Squares are numbered from 1, row by row, 15 to a row, as the expected names show: square 1
    // is A1, 17 is B2 (row 1, column 1) and 117 is H12 (row 7, column 11).
    QString cell(int square) { return board()->cellAt(rowOf(square), columnOf(square))->text(QAccessible::Name); }
    // Slots are counted from 1 but children from 0, so slot 3 of the rack is child 2.
    QString slot(int rack, int slot) { return areaInterface()->child(rack)->child(slot - 1)->text(QAccessible::Name); }
    QAccessibleInterface* widget(const char* name)
    {
        return QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(QString::fromLatin1(name)));
    }
    QString spoken(const char* name) { return widget(name)->text(QAccessible::Name); }


private slots:
    void init() { makeProgram(); }

    void cleanup()
    {
        // The window goes first because it refers to the program; the language is reset because
        // the language test switches it and later tests expect English names.
        delete window;
        program.reset();
        useInterfaceLanguage(EnglishInterface);
    }

    void theBoardTheRackAndTheButtonsAreNamedInEachLanguage_data()
    {
        // Each row lists the twelve names in the order the test gathers them into seen.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("English") << QStringLiteral("en")
                                 << QStringList{"H8, Q, 8 points, laid this turn",
                                                "D4, blank standing for E",
                                                "A1, triple word, empty",
                                                "H12, double letter, empty",
                                                "B2, double word, empty",
                                                "Rack 3 of 7: R, 1 point",
                                                "Rack 1 of 7: empty",
                                                "Rack of Anne",
                                                "Dictionary",
                                                "Dictionary (Ctrl+D)",
                                                "Count the points",
                                                "Count the points of the turn"};
        QTest::newRow("French") << QStringLiteral("fr")
                                << QStringList{"H8, Q, 8 points, posé à ce tour",
                                               "D4, joker valant E",
                                               "A1, mot compte triple, vide",
                                               "H12, lettre compte double, vide",
                                               "B2, mot compte double, vide",
                                               "Chevalet 3 sur 7 : R, 1 point",
                                               "Chevalet 1 sur 7 : vide",
                                               "Chevalet de Anne",
                                               "Dictionnaire",
                                               "Dictionnaire (Ctrl+D)",
                                               "Compter les points",
                                               "Compter les points du tour"};
        QTest::newRow("Spanish") << QStringLiteral("es")
                                 << QStringList{"H8, Q, 8 puntos, puesta en este turno",
                                                "D4, comodín que vale E",
                                                "A1, palabra triple, libre",
                                                "H12, letra doble, libre",
                                                "B2, palabra doble, libre",
                                                "Atril 3 de 7: R, 1 punto",
                                                "Atril 1 de 7: libre",
                                                "Atril de Anne",
                                                "Diccionario",
                                                "Diccionario (Control+D)",
                                                "Contar los puntos",
                                                "Contar los puntos del turno"};
    }

    void theBoardTheRackAndTheButtonsAreNamedInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        // Switched before the window opens so every name is built in that language.
        QVERIFY(useInterfaceLanguage(language));
        window = openGameWindow(GameMode::Training);
        // Slot 1 holds the Q and slot 4 the blank, which the next lines take out.
        setRackOfPlayerToMove("QBR?ACE");
        GameState& game = *program->game;
        // The Q goes on the centre square, H8, as a tile laid this turn.
        const int q = tileInSlot(game, 1, 1);
        moveToSquare(game, q, CentreSquare);
        const int blank = tileInSlot(game, 1, 4);
        moveToSquare(game, blank, squareAt(3, 3));
        // Giving the blank a letter and locking it makes it read as a tile from an earlier turn:
        // its expected name has no "laid this turn", unlike the Q's.
        game.tiles[blank].assignedLetter = 'E';
        game.tiles[blank].locked = true;
        // The state was edited directly, so the display is refreshed for the accessible names to
        // follow it.
        window->displayChanged();

        QCOMPARE(areaInterface()->child(0)->role(), QAccessible::Table);
        QCOMPARE(board()->rowCount(), BoardSize);
        QCOMPARE(board()->columnCount(), BoardSize);
        QCOMPARE(areaInterface()->child(0)->childCount(), SquareCount);
        // Rows are headed by letters and columns by numbers from 1, so row index 7 is H and column
        // index 11 is 12.
        QCOMPARE(board()->rowDescription(7), QStringLiteral("H"));
        QCOMPARE(board()->columnDescription(11), QStringLiteral("12"));
        QAccessibleInterface* centre = board()->cellAt(7, 7);
        QCOMPARE(centre->role(), QAccessible::Cell);
        QCOMPARE(centre->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("8"));
        QCOMPARE(centre->tableCellInterface()->rowHeaderCells().value(0)->role(), QAccessible::RowHeader);
        QCOMPARE(areaInterface()->indexOfChild(areaInterface()->child(0)), 0);
        // A cell's index among the table's children is its square number less one, the centre's
        // included.
        QCOMPARE(centre->parent()->indexOfChild(centre), CentreSquare - 1);

        const QStringList seen{cell(CentreSquare), cell(squareAt(3, 3)), cell(1), cell(117), cell(17),
                               slot(1, 3), slot(1, 1), areaInterface()->child(1)->text(QAccessible::Name),
                               spoken("CmdDico"), widget("CmdDico")->text(QAccessible::Description),
                               spoken("CmdPoint"), widget("CmdPoint")->text(QAccessible::Description)};
        QCOMPARE(seen, names);
        QCOMPARE(areaInterface()->child(1)->child(2)->role(), QAccessible::ListItem);
        QVERIFY(areaInterface()->child(2)->state().invisible);
        QCOMPARE(widget("CmdDico")->role(), QAccessible::Button);
        // Every button and icon of the window has a name and a description.
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(button->objectName()));
            QVERIFY2(!iface->text(QAccessible::Description).isEmpty(), qPrintable(button->objectName()));
        }
    }

    // Every command and tool the mouse alone reached has a key, named in its tooltip; the windows it opens are read.
    void theKeysReachTheToolsAndTheirWindows()
    {
        window = openGameWindow(GameMode::Training);
        const std::pair<const char*, const char*> tools[] = {
            {"CmdNew", "Ctrl+N"},     {"CmdEchange", "Ctrl+E"}, {"CmdPasse", "Ctrl+K"},     {"CmdReste", "Ctrl+G"},
            {"CmdRecap1", "Ctrl+H"},  {"CmdCherche", "Ctrl+F"}, {"CmdDico", "Ctrl+D"},      {"CmdMeilleur", "Ctrl+T"},
            {"CmdOuvre", "Ctrl+O"},   {"CmdEnreg", "Ctrl+S"},   {"CmdSupp", "Ctrl+Del"},    {"CmdOp", "Ctrl+P"},
            {"CmdAp", "F1"},          {"CmdLinks", "Ctrl+L"},   {"CmdQuitte", "Ctrl+Q"},    {"CmdBestPlays", "Ctrl+B"},
            {"CmdUnseen", "Ctrl+U"},  {"CmdTakeBack", "Ctrl+Z"}, {"CmdShuffle", "Ctrl+R"},    {"CmdGcg", "Ctrl+J"},
            {"CmdStatistics", "Ctrl+I"},
        };
        // The tool's object name is the failure message, so a missing key names the tool.
        for (const auto& [name, key] : tools)
            QVERIFY2(buttonNamed(window, name)->toolTip().endsWith(QStringLiteral("(%1)").arg(QLatin1String(key))), name);

        // Control+H must open the history window, whose list carries a name for a screen reader;
        // Control+U does the same for the unseen tiles.
        QTest::keyClick(window, Qt::Key_H, Qt::ControlModifier);
        auto* history = window->findChild<QWidget*>(QStringLiteral("FrmRec"));
        QVERIFY(history && history->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(history->findChild<QWidget*>(QStringLiteral("LstR")))
                     ->text(QAccessible::Name),
                 QStringLiteral("Game history"));
        QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier);
        auto* unseen = window->findChild<QWidget*>(QStringLiteral("FrmUnseen"));
        QVERIFY(unseen && unseen->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(unseen->findChild<QWidget*>(QStringLiteral("LblUnseenLetters")))
                     ->text(QAccessible::Description),
                 QStringLiteral("Unseen tiles"));
    }

    // Keys only, read through the accessible tree alone: the cursor, a refusal, two plays and the end.
    void aTrainingGamePlayedWithKeysAlone()
    {
        // Three words, one per line, so counting newlines gives the count the list is told to
        // expect.
        const QByteArray words = "AT\nCAT\nCATS\n";
        program->wordList = *WordList::fromText(words, static_cast<int>(words.count('\n')), LengthRanges{});
        window = openGameWindow(GameMode::Training);
        setRackOfPlayerToMove("CATS");
        // Every other tile is out of the bag: the game ends when the rack is played out.
        GameState& game = *program->game;
        // Tiles are numbered from 1 to TileCount; only those still in the bag are moved out of it.
        for (int tile = 1; tile <= TileCount; ++tile)
            if (inBag(game, tile)) game.tiles[tile] = {{Place::OnBoard, 0, 0, 0}, BagPlace::Home, true};
        window->displayChanged();
        // Before any key is pressed the centre cell has no focus.
        QVERIFY(!board()->cellAt(7, 7)->state().focused);

        pressKey(window, Qt::Key_Left);
        pressKey(window, Qt::Key_Left);
        pressKey(window, Qt::Key_Up);
        // The focus is reported on the play area's focus child, while the centre cell of the table
        // stays unfocused.
        QCOMPARE(areaInterface()->focusChild()->text(QAccessible::Name), QStringLiteral("G7, double letter, empty"));
        QVERIFY(areaInterface()->focusChild()->state().focused);
        QVERIFY(!board()->cellAt(7, 7)->state().focused);
        pressKey(window, Qt::Key_Down);
        // An X is refused with a message and lays nothing, so the letters typed next start at H7.
        typeKeys(window, "x");
        QCOMPARE(spoken("Info"), QStringLiteral("There is no X on your rack."));
        // Typing lays C, A and T across from the cursor at H7, the C leaving slot 1.
        typeKeys(window, "cat");
        QCOMPARE(cell(squareAt(7, 6)), QStringLiteral("H7, C, 3 points, laid this turn"));
        QCOMPARE(slot(1, 1), QStringLiteral("Rack 1 of 7: empty"));
        // Enter counts the play; CATS at H10 later adds 3 + 1 + 1 + 1 = 6 points, taking the total
        // from 10 to 16.
        countByEnter(window, *platform);
        // Once counted, the A on the centre is no longer called laid this turn.
        QCOMPARE(cell(CentreSquare), QStringLiteral("H8, A, 1 point"));
        QVERIFY2(spoken("Info").startsWith(QStringLiteral("Anne played CAT at H7 across, 10 points.")),
                 qPrintable(spoken("Info")));
        QCOMPARE(spoken("LblTotJ1"), QStringLiteral("10"));
        // The S stays in slot 4, where the rack CATS put it, and the slots before it are now
        // empty.
        QCOMPARE(slot(1, 4), QStringLiteral("Rack 4 of 7: S, 1 point"));

        pressKey(window, Qt::Key_Right);
        QCOMPARE(areaInterface()->focusChild()->text(QAccessible::Name), QStringLiteral("H10, empty"));
        typeKeys(window, "s");
        countByEnter(window, *platform, true);
        QCOMPARE(cell(squareAt(7, 9)), QStringLiteral("H10, S, 1 point"));
        // Playing out the rack with the bag empty ends the game at once.
        QVERIFY(program->game->gameOver);
        QCOMPARE(spoken("Info"), QStringLiteral("End of the game."));
        QCOMPARE(spoken("LblTotJ1"), QStringLiteral("16"));
    }
};

// Generates main to run the private slots, with init and cleanup around each.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
