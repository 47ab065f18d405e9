/*
 * Tests ScoresWindow, opened over a Training MainWindow, against high-score tables written as
 * files into the program's temporary folder. A mode button sets the platform busy and fills its
 * list only after the scripted clock moves on, so show() pairs the click with that advance. line()
 * builds a stored Classic line with only the name and points varying, and shown() predicts how
 * that line is listed, so expected rankings can be written from names alone. Each test function
 * starts from a fresh program made by init(), and cleanup() deletes the main window before
 * dropping the program.
 */
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "game/program/game_start.h"
#include "platform/twips.h"
#include "scripted_program_test.h"
#include "storage/high_scores.h"
#include "ui/main_window.h"
#include "ui/scores_window.h"

using namespace vorbix;
using vorbix::testing::ScriptedProgramTest;

class ScoresWindowTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> mainWindow;

    // Stops the whole run with qFatal when no child of that type has the name, so later calls
    // never get null.
    template <typename Widget>
    static Widget* child(QWidget* window, const char* name)
    {
        auto* found = window->findChild<Widget*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

    static QPushButton* button(QWidget* window, const char* name) { return child<QPushButton>(window, name); }
    static void click(QWidget* window, const char* name) { QTest::mouseClick(button(window, name), Qt::LeftButton); }

    // The texts of every row of the named list, top to bottom.
    static QStringList items(QWidget* window, const char* list)
    {
        QStringList texts;
        const QListWidget* shown = child<QListWidget>(window, list);
        for (int row = 0; row < shown->count(); ++row) texts << shown->item(row)->text();
        return texts;
    }

    // Every line shares the same "9,50", "00:30:00" and the scripted current time, so only name
    // and points vary between lines.
    QString line(const char* points, const char* name) const
    {
        return highScoreLine(GameMode::Classic, {QString::fromLatin1(name), QString::fromLatin1(points),
                                                 QStringLiteral("9,50"), QStringLiteral("00:30:00"), platform->now()});
    }

    // A line of line() as listed: date, time and name as stored, then the columns spaced out.
    static QString shown(const char* rank, const QString& stored)
    {
        // Keeps characters 5 to 35 and 36 to 40 of the stored line after the rank and two spaces,
        // then the fixed listed form of the shared columns.
        return QString::fromLatin1(rank) + QStringLiteral("  ") + stored.mid(5, 31) + stored.mid(36, 5) +
               QStringLiteral("     9.50     00:30   Two players.");
    }

    void writeTable(GameMode mode, const QStringList& lines) const
    {
        // Written where the program reads that mode's table; QVERIFY returns early from this void
        // helper if the file cannot be opened.
        QFile file(highScorePath(folder->path(), mode));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each line ends in CRLF.
        for (const QString& text : lines) file.write(text.toUtf8() + "\r\n");
    }

    // The main window of a Training game, its high scores opened from "The high scores".
    QPointer<ScoresWindow> openScores()
    {
        // Held in a QPointer, so cleanup's delete is a no-op once the window is gone.
        mainWindow = new MainWindow(*program, GameStart{GameMode::Training, QStringLiteral("Anne"), QString(), 1});
        mainWindow->show();
        if (!QTest::qWaitForWindowExposed(mainWindow)) qWarning("main window not exposed");
        platform->advance(600);
        click(mainWindow, "CmdMeilleur");
        QPointer<ScoresWindow> scores = mainWindow->findChild<ScoresWindow*>();
        // Only warns, leaving each test's own checks to report a missing window.
        if (!scores || !QTest::qWaitForWindowExposed(scores)) qWarning("scores window not shown");
        return scores;
    }

    // A mode's button pressed, and its table shown once the deferral has run.
    void show(QWidget* scores, const char* modeButton)
    {
        click(scores, modeButton);
        // The same 100 that ranksATableAfterTheDeferralAndReadsItOncePerOpening shows is needed
        // before the list appears.
        platform->advance(100);
    }

private slots:
    void init()
    {
        makeProgram();
    }

    void cleanup()
    {
        delete mainWindow;
        program.reset();
    }

    void opensOverTheMainWindowWithNoTableShown()
    {
        QPointer<ScoresWindow> scores = openScores();
        QVERIFY(scores);
        QCOMPARE(scores->windowTitle(), QStringLiteral("Show the scores"));
        QCOMPARE(QApplication::activeModalWidget(), scores.data());
        // The scores window must sit at a fixed offset from the main window, given in twips and
        // converted to pixels.
        QCOMPARE(scores->pos() - mainWindow->pos(), twipsToPixels(QPoint(165, 510)));
        QVERIFY(!button(scores, "CmdEff")->isEnabled());
        // No table is visible until a mode is chosen.
        for (const char* list : {"LstR1", "Lstr2", "Lstr3"}) QVERIFY(!child<QListWidget>(scores, list)->isVisible());
        QCOMPARE(button(scores, "CmdTri1")->text(), QStringLiteral("Training mode"));
        QCOMPARE(button(scores, "CmdTri2")->text(), QStringLiteral("Classic mode"));
        QCOMPARE(button(scores, "CmdTri3")->text(), QStringLiteral("Duplicate mode"));
    }

    void ranksATableAfterTheDeferralAndReadsItOncePerOpening()
    {
        // Written out of order: First 300, Third 250, Second 300; the ranking puts higher points
        // first, and the tie at 300 keeps file order, so it reads First, Second, Third as 001 to
        // 003.
        const QString first = line("300", "First");
        const QString third = line("250", "Third");
        const QString second = line("300", "Second");
        writeTable(GameMode::Classic, {first, third, second});
        QPointer<ScoresWindow> scores = openScores();

        click(scores, "CmdTri2");
        QCOMPARE(scores->windowTitle(), QStringLiteral("Classic mode"));
        // Busy and hidden between the click and the deferral; visible and idle after advance(100).
        QVERIFY(platform->busy);
        QVERIFY(!child<QListWidget>(scores, "Lstr2")->isVisible());
        platform->advance(100);
        QVERIFY(!platform->busy);
        QVERIFY(child<QListWidget>(scores, "Lstr2")->isVisible());
        QVERIFY(!child<QListWidget>(scores, "LstrEcran")->isVisible());
        const QStringList ranked{shown("001", first), shown("002", second), shown("003", third)};
        QCOMPARE(items(scores, "Lstr2"), ranked);
        QVERIFY(button(scores, "CmdEff")->isEnabled());
        QVERIFY(button(scores, "CmdTri2")->font().bold());
        QVERIFY(!button(scores, "CmdTri1")->font().bold());
        // Showing a table moves focus to the Foc button.
        QCOMPARE(scores->focusWidget(), button(scores, "Foc"));

        // The file is rewritten with a single line, but the list after switching away and back is
        // unchanged, so the table is read once per opening; Ok answers the empty-table message for
        // Duplicate, which has no file.
        writeTable(GameMode::Classic, {line("999", "Later")});
        platform->queueAnswer(MessageAnswer::Ok);
        show(scores, "CmdTri3");
        show(scores, "CmdTri2");
        QCOMPARE(items(scores, "Lstr2"), ranked);
    }

    void anEmptyTableSaysSoAndDisablesItsButton()
    {
        QPointer<ScoresWindow> scores = openScores();
        platform->queueAnswer(MessageAnswer::Ok);
        show(scores, "CmdTri1");
        // The last box shown by the scripted platform carries this text, the program's name as
        // title and an information icon.
        QCOMPARE(platform->shown.back().text, QStringLiteral("No score is saved in Training mode."));
        QCOMPARE(platform->shown.back().title, QStringLiteral("Vorbix"));
        QCOMPARE(platform->shown.back().icon, MessageIcon::Information);
        QVERIFY(!button(scores, "CmdTri1")->isEnabled());
        QVERIFY(!button(scores, "CmdEff")->isEnabled());
        QVERIFY(child<QListWidget>(scores, "LstR1")->isVisible());
        QCOMPARE(child<QListWidget>(scores, "LstR1")->count(), 0);
        // Showing an empty table leaves its file on disk.
        QVERIFY(QFile::exists(highScorePath(folder->path(), GameMode::Training)));
    }

    void deleteAsksAndEmptiesTheTableShown()
    {
        writeTable(GameMode::Duplicate, {line("40", "Anne")});
        QPointer<ScoresWindow> scores = openScores();
        show(scores, "CmdTri3");

        // Answering No leaves the table and its delete button as they were; Yes empties the list,
        // disables both buttons and removes the file.
        platform->queueAnswer(MessageAnswer::No);
        click(scores, "CmdEff");
        QCOMPARE(platform->shown.back().text,
                 QStringLiteral("Do you really want to delete the high scores in Duplicate mode ?"));
        QVERIFY(button(scores, "CmdEff")->isEnabled());
        QCOMPARE(child<QListWidget>(scores, "Lstr3")->count(), 1);

        platform->queueAnswer(MessageAnswer::Yes);
        click(scores, "CmdEff");
        QCOMPARE(child<QListWidget>(scores, "Lstr3")->count(), 0);
        QVERIFY(!button(scores, "CmdTri3")->isEnabled());
        QVERIFY(!button(scores, "CmdEff")->isEnabled());
        QVERIFY(!QFile::exists(highScorePath(folder->path(), GameMode::Duplicate)));
        // Both queued answers must be used by the two clicks.
        QVERIFY(platform->allAnswersUsed());
    }

    void enterAndExitCloseTheWindow()
    {
        for (const bool byEnter : {true, false}) {
            program->windowClosed = false;
            // The first pass opens through the main window's button and closes with Return; the
            // second calls showScoresWindow directly over the main window kept from the first pass
            // and closes with CmdFerme.
            QPointer<ScoresWindow> scores = byEnter ? openScores().data() : showScoresWindow(*program, mainWindow);
            if (byEnter)
                QTest::keyClick(scores, Qt::Key_Return);
            else
                click(scores, "CmdFerme");
            QTRY_VERIFY(!scores);
            QVERIFY(program->windowClosed);
            // Closing the scores window must not close the main window.
            QVERIFY(mainWindow);
        }
    }
};

QTEST_MAIN(ScoresWindowTest)
#include "scores_window_test.moc"
