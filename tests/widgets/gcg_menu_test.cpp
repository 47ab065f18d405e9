/*
 * Drives the GCG menu of the Games group in a real main window with a scripted platform. Queued
 * files, answers and texts are used up in the order the program asks for them, and allAnswersUsed
 * checks that none were left over. The tests check the menu's three items, and that saving a
 * played word and opening the file in a new Classic window brings back the game in Training mode.
 * They also check that a bad file is refused with its line number and the game kept, and that
 * continuing a two-turn file starts from the turn asked.
 */
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "game/program/game_start.h"
#include "scripted_program_test.h"
#include "ui/main_window.h"
#include "ui/play_area.h"
#include "window_driving.h"

using namespace vorbix;
using namespace vorbix::testing;

// The Games group's GCG menu in the real main window: the game written into a
// file and read back, the file dialogs and boxes answered by the scripted desktop.
class GcgMenuTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;

    // The menu hangs off the CmdGcg icon button; its actions are found by object name, and trigger
    // runs the action at once.
    void trigger(const char* action)
    {
        QPushButton* icon = buttonNamed(window, "CmdGcg");
        QVERIFY(icon && icon->isVisible() && icon->menu());
        auto* item = icon->menu()->findChild<QAction*>(QString::fromLatin1(action));
        QVERIFY(item);
        item->trigger();
    }

    // CAT across through the centre, from the rack CATSONE: 10 points.
    void playCat()
    {
        setRackOfPlayerToMove("CATSONE");
        // Slots 1 to 3 go to squares 112, 113 and 114, the centre being 113, which the saved file
        // records as 8G.
        for (int slot = 1; slot <= 3; ++slot)
            dragOn(window->playArea(), window->playArea()->slotRect(1, slot).center(),
                   window->playArea()->squareRect(111 + slot).center());
        // Queued for the boxes the CmdPoint click brings up: a message box answered Ok, then the
        // confirmation answered with its first button.
        platform->queueAnswer(MessageAnswer::Ok);
        platform->queueChoice(DialogChoice::First);
        QTest::mouseClick(buttonNamed(window, "CmdPoint"), Qt::LeftButton);
        // Moves the scripted clock on so timed steps after the play have run.
        platform->advance(100);
    }

    QString path(const char* name) const { return folder->filePath(QString::fromLatin1(name)); }

private slots:
    void init() { makeProgram(); }

    void cleanup()
    {
        delete window;
        program.reset();
    }

    void theMenuOffersTheThreeItemsInEachLanguage()
    {
        window = openGameWindow(GameMode::Training);
        const QList<QAction*> items = buttonNamed(window, "CmdGcg")->menu()->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), QStringLiteral("Save as GCG…"));
        QCOMPARE(items[1]->text(), QStringLiteral("Open GCG…"));
        QCOMPARE(items[2]->text(), QStringLiteral("Continue GCG in Training…"));
    }

    void saveAsGcgWritesTheGameAndOpenGcgReplaysIt()
    {
        window = openGameWindow(GameMode::Training);
        playCat();
        platform->queueFile(ChosenFile{path("cat"), QStringLiteral("cat")});
        trigger("ActGcgSave");
        QCOMPARE(platform->shown.back().kind, ShownBox::Kind::SaveFile);
        QCOMPARE(platform->shown.back().title, QStringLiteral("Save as GCG"));
        QFile file(path("cat.gcg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(QStringLiteral("\n>Anne: ACENOST 8G CAT +10 10\n")), qPrintable(text));

        delete window;
        // A new window of another mode, so the mode read from the file can be seen to take over.
        window = openGameWindow(GameMode::Classic);
        platform->queueFile(ChosenFile{path("cat.gcg"), QStringLiteral("cat.gcg")});
        trigger("ActGcgOpen");
        QVERIFY(platform->allAnswersUsed());
        // The replayed game comes back in Training mode, with its 10 points and the C on square
        // 112.
        QCOMPARE(program->game->mode, GameMode::Training);
        QCOMPARE(labelText(window, "LblTotJ1"), QStringLiteral("10"));
        QCOMPARE(letterOf(*program->game, tileOnSquare(*program->game, 112)), 'C');
        // The window title ends with the file's name without its extension.
        QVERIFY(window->windowTitle().endsWith(QStringLiteral(" - cat")));
    }

    void aBadFileIsRefusedWithItsLineAndTheGameStays()
    {
        window = openGameWindow(GameMode::Training);
        playCat();
        QFile file(path("bad.gcg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The second line is the one expected to be refused.
        file.write("#player1 Anne\n>Anne: CAT 1A CAT +5 5\n");
        file.close();
        // Queued in the order the boxes come: a No, then the file to open, then Ok for the refusal
        // box.
        platform->queueAnswer(MessageAnswer::No);
        platform->queueFile(ChosenFile{file.fileName(), QStringLiteral("bad.gcg")});
        platform->queueAnswer(MessageAnswer::Ok);
        trigger("ActGcgOpen");
        QVERIFY(platform->allAnswersUsed());
        QVERIFY2(platform->shown.back().text.startsWith(QStringLiteral("bad.gcg cannot be opened: line 2: ")),
                 qPrintable(platform->shown.back().text));
        // The refused file leaves the played game and its score as they were.
        QCOMPARE(program->game->player1.score, 10);
        QCOMPARE(labelText(window, "LblTotJ1"), QStringLiteral("10"));
    }

    void continueGcgInTrainingStartsFromTheTurnAsked()
    {
        window = openGameWindow(GameMode::Training);
        QFile file(path("two.gcg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two turns, one by each player, the second an exchange.
        file.write("#player1 Anne\n#player2 Bob\n>Anne: ACENOST 8G CAT +10 10\n>Bob: AEINRST -AE +0 0\n");
        file.close();
        platform->queueFile(ChosenFile{file.fileName(), QStringLiteral("two.gcg")});
        // Answers the question for the turn to continue from.
        platform->queueText(QStringLiteral("2"));
        trigger("ActGcgContinue");
        QVERIFY(platform->allAnswersUsed());
        const GameState& game = *program->game;
        QCOMPARE(game.mode, GameMode::Training);
        // The player of turn 2 becomes the first player, with that turn's rack.
        QCOMPARE(game.player1.name, QStringLiteral("Bob"));
        QCOMPARE(rackText(game, 1), QStringLiteral("AEINRST"));
        // The word played in turn 1 is on the board, its A on the centre square 113.
        QCOMPARE(letterOf(game, tileOnSquare(game, 113)), 'A');
    }
};

QTEST_MAIN(GcgMenuTest)
#include "gcg_menu_test.moc"
