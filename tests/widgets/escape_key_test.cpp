/*
 * Checks, for each secondary window, that Escape pressed through the window system closes it just
 * as its close box would: some windows are only hidden and keep their content, others are
 * destroyed and their program state cleared. Each row of a static table opens a window from the
 * main window's buttons, or by reporting an error, and tests the state the window should leave
 * behind. The data function numbers the rows and the test function opens, focuses, presses Escape
 * and waits for that state.
 */
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "game/files/history.h"
#include "game/program/error_report.h"
#include "game/program/game_start.h"
#include "model/turn_record.h"
#include "scripted_program_test.h"
#include "ui/about_window.h"
#include "ui/history_window.h"
#include "ui/options_window.h"
#include "ui/scores_window.h"
#include "ui/shell.h"

using namespace vorbix;
using vorbix::testing::ScriptedProgramTest;

// Escape closes every secondary window as its close box (or, without one, its "Exit") would.
class EscapeKeyTest : public ScriptedProgramTest {
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    // A QPointer, so cleanup can delete the window even if it has already gone.
    QPointer<MainWindow> window;

    // One case of the table: a row name, how to open the window, and the condition met once it is
    // closed.
    struct Row {
        const char* what;
        // Opens the window as the player would and returns it.
        std::function<QWidget*(EscapeKeyTest&)> open;
        // True once the window is closed the way its close box closes it.
        std::function<bool(EscapeKeyTest&, const QPointer<QWidget>&)> closedAsByItsCloseBox;
    };

    void press(const char* button) { QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton); }

    // Clicks the button and finds the opened window among the main window's children by its type.
    template <typename Window>
    QWidget* openedChild(const char* button)
    {
        press(button);
        return window->findChild<Window*>();
    }

    static const std::vector<Row>& rows()
    {
        // Built once and shared by the data function and the test, so both see the same rows in
        // the same order.
        static const std::vector<Row> table{
            {"dictionary: hidden, keeping its word",
             [](EscapeKeyTest& t) -> QWidget* {
                 t.press("CmdDico");
                 // A word is entered so the check can see it kept after the window is hidden.
                 t.shell->dictionaryWindow()->findChild<QLineEdit*>(QStringLiteral("TxtRech"))->setText(QStringLiteral("za"));
                 return t.shell->dictionaryWindow();
             },
             [](EscapeKeyTest& t, const QPointer<QWidget>& shown) {
                 return shown && !shown->isVisible() && t.program->windowClosed &&
                        shown->findChild<QLineEdit*>(QStringLiteral("TxtRech"))->text() == QLatin1String("za");
             }},
            {"word finder: destroyed",
             [](EscapeKeyTest& t) -> QWidget* {
                 t.press("CmdCherche");
                 return t.shell->wordFinderWindow();
             },
             [](EscapeKeyTest& t, const QPointer<QWidget>& shown) {
                 return !shown && !t.program->finderOpen && t.program->windowClosed;
             }},
            {"history: hidden, keeping its lines",
             [](EscapeKeyTest& t) -> QWidget* {
                 // One line is added before opening so the list should hold exactly one row after
                 // hiding.
                 addHistoryLine(*t.program, TurnRecord::onePlayerExchange(1).line());
                 t.press("CmdRecap1");
                 return dynamic_cast<HistoryWindow*>(t.program->historyView);
             },
             [](EscapeKeyTest& t, const QPointer<QWidget>& shown) {
                 // The program must still refer to this same window after it is hidden.
                 return shown && !shown->isVisible() && t.program->historyView == dynamic_cast<HistoryView*>(shown.data()) &&
                        shown->findChild<QListWidget*>(QStringLiteral("LstR"))->count() == 1;
             }},
            {"best plays: destroyed, its record gone",
             [](EscapeKeyTest& t) -> QWidget* {
                 t.press("CmdBestPlays");
                 return t.shell->bestPlaysWindow();
             },
             [](EscapeKeyTest& t, const QPointer<QWidget>& shown) {
                 return !shown && !t.program->bestPlays && t.program->windowClosed;
             }},
            {"scores: destroyed", [](EscapeKeyTest& t) { return t.openedChild<ScoresWindow>("CmdMeilleur"); },
             [](EscapeKeyTest& t, const QPointer<QWidget>& shown) { return !shown && t.program->windowClosed; }},
            {"options: destroyed after its close step", [](EscapeKeyTest& t) { return t.openedChild<OptionsWindow>("CmdOp"); },
             [](EscapeKeyTest& t, const QPointer<QWidget>& shown) { return !shown && !t.program->optionsOpen; }},
            {"about: destroyed", [](EscapeKeyTest& t) { return t.openedChild<AboutWindow>("CmdAp"); },
             [](EscapeKeyTest&, const QPointer<QWidget>& shown) { return !shown; }},
            {"error window: destroyed",
             [](EscapeKeyTest& t) -> QWidget* {
                 reportError(*t.program, DeviceIoError, QStringLiteral("118"));
                 t.platform->advance(100);
                 return t.shell->errorWindow();
             },
             [](EscapeKeyTest&, const QPointer<QWidget>& shown) { return !shown; }},
        };
        return table;
    }

private slots:
    void init()
    {
        makeProgram();
        shell = std::make_unique<Shell>(*program);
        // A Training game with one person, started by moving the clock past its start.
        window = new MainWindow(*program, GameStart{GameMode::Training, QStringLiteral("Anne"), QString(), 1});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        platform->advance(600);
    }

    void cleanup()
    {
        // The main window is deleted, then deferred deletions run, before the shell and program
        // go.
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell.reset();
        program.reset();
    }

    void escapeClosesTheWindowAsItsCloseBox_data()
    {
        QTest::addColumn<int>("row");
        // The data carries only the row's index into rows().
        for (int row = 0; row < int(rows().size()); ++row) QTest::newRow(rows()[row].what) << row;
    }

    void escapeClosesTheWindowAsItsCloseBox()
    {
        QFETCH(int, row);
        const Row& tested = rows()[row];
        QPointer<QWidget> shown = tested.open(*this);
        QVERIFY(shown);
        // Waits until the window really has the focus, so the key event reaches it.
        shown->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), shown->windowHandle());
        // Cleared so only this close can set the flag.
        program->windowClosed = false;
        // Through the window system, as the player's key press, wherever the window's focus is.
        QTest::keyClick(shown->windowHandle(), Qt::Key_Escape);
        // Retried, since hiding or deleting can happen later through the event loop.
        QTRY_VERIFY(tested.closedAsByItsCloseBox(*this, shown));
    }
};

QTEST_MAIN(EscapeKeyTest)
#include "escape_key_test.moc"
