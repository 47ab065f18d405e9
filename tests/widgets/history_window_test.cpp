/*
 * Checks the game history window shown for a one-player Training game. Lines are added through
 * addHistoryLine, which must update a window already open, and cleared through clearHistory, which
 * must close and delete it. showFor returns the same window while it exists, and hiding it keeps
 * its lines. The print button writes the history to a text file and asks the platform to open it;
 * when no program opens it, a box gives the file's full path. The column headers are checked to
 * sit over the first character of their columns.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "game/files/history.h"
#include "game/program/game_opening.h"
#include "game/program/game_start.h"
#include "model/turn_record.h"
#include "scripted_program_test.h"
#include "ui/history_window.h"

using namespace vorbix;
using vorbix::testing::ScriptedProgramTest;

class HistoryWindowTest : public ScriptedProgramTest {
    Q_OBJECT

    std::unique_ptr<QWidget> owner;

    // Waits until the window is on screen, warning rather than failing if it never shows.
    HistoryWindow* show()
    {
        HistoryWindow* window = HistoryWindow::showFor(*program, owner.get());
        if (!QTest::qWaitForWindowExposed(window)) qWarning("history window not exposed");
        return window;
    }

    // The rows of the LstR list widget, in order.
    static QStringList lines(HistoryWindow* window)
    {
        QStringList shown;
        auto* list = window->findChild<QListWidget*>(QStringLiteral("LstR"));
        for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
        return shown;
    }

    static QPushButton* button(HistoryWindow* window, const char* name)
    {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }

private slots:
    void init()
    {
        makeProgram();
        // Each test starts from a fresh scripted program with a one-player Training game loaded.
        loadGame(*program, {GameMode::Training, QStringLiteral("Paul"), QString(), 1});
        owner = std::make_unique<QWidget>();
    }

    // The owner is dropped before the program, so the history window goes with it.
    void cleanup()
    {
        owner.reset();
        program.reset();
    }

    void showsTheLinesUnderTheirHeaders()
    {
        addHistoryLine(*program, TurnRecord::move(3, QStringLiteral("Paul"), QStringLiteral("CAT"), 12,
                                                  QStringLiteral("14,00"), QStringLiteral("00:05:07"))
                                     .line());
        HistoryWindow* window = show();
        QCOMPARE(window->windowTitle(), QStringLiteral("Game history"));
        QCOMPARE(lines(window), program->game->history);

        // Each header stands over the first character of its column.
        auto* list = window->findChild<QListWidget*>(QStringLiteral("LstR"));
        const QRect text = list->visualItemRect(list->item(0));
        const QFontMetricsF metrics(list->font());
        // Each caption and the character column it stands over; the headers are LblHead2 to
        // LblHead6 in this order.
        const std::pair<const char*, int> headers[] = {
            {"Player", 4}, {"Words", 15}, {"Points", 33}, {"Aver.", 39}, {"Time", 46}};
        int number = 2;
        for (const auto& [caption, column] : headers) {
            auto* header = window->findChild<QLabel*>(QStringLiteral("LblHead") + QString::number(number++));
            QCOMPARE(header->text(), QString::fromLatin1(caption));
            // The expected x is where the first row's text starts in window coordinates, plus the
            // width of that many '0' characters. For "Points" this is the text start plus the
            // width of 33 zeros.
            const qreal expected = list->viewport()->mapTo(window, text.topLeft()).x() +
                                   metrics.horizontalAdvance(QString(column, QLatin1Char('0')));
            // Allows half an average character width either way.
            QVERIFY2(qAbs(header->x() - expected) <= metrics.averageCharWidth() / 2, caption);
        }
    }

    void exitHidesAndKeepsTheLinesAndNewLinesShowWhenAdded()
    {
        addHistoryLine(*program, TurnRecord::onePlayerExchange(1).line());
        HistoryWindow* window = show();
        QTest::mouseClick(button(window, "CmdFerme"), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        addHistoryLine(*program, TurnRecord::onePlayerExchange(2).line());
        // Showing again gives back the same window, which now has both lines.
        QCOMPARE(show(), window);
        QCOMPARE(lines(window).size(), 2);

        addHistoryLine(*program, TurnRecord::onePlayerExchange(3).line());
        // A line added while the window is shown appears in it straight away.
        QCOMPARE(lines(window).size(), 3);
        // Return also hides the window.
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!window->isVisible());
    }

    void printWritesTheFileAndOpensIt()
    {
        addHistoryLine(*program, TurnRecord::onePlayerExchange(1).line());
        HistoryWindow* window = show();
        QTest::mouseClick(button(window, "CmdTxt"), Qt::LeftButton);
        const QString path = QDir(folder->path()).filePath(QStringLiteral("histori.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Written with CRLF line ends, starting with an empty line.
        QCOMPARE(file.readAll(), QByteArray("\r\n 01  trade letters off.\r\n"));
        // The platform is asked to open exactly that one file.
        QCOMPARE(platform->opened, std::vector<QString>{path});
    }

    // With no program for text files a box says where the file is, its path whole.
    void printWithoutAnEditorSaysWhereTheFileIs()
    {
        platform->noProgramOpensFiles = true;
        HistoryWindow* window = show();
        platform->queueAnswer(MessageAnswer::Ok);
        QTest::mouseClick(button(window, "CmdTxt"), Qt::LeftButton);
        QVERIFY(platform->allAnswersUsed());
        // The box gives the absolute path with the platform's own separators.
        const QString path = QDir::toNativeSeparators(QDir(folder->path()).absoluteFilePath(QStringLiteral("histori.txt")));
        QCOMPARE(platform->shown.back().text,
                 QStringLiteral("No program opened the history. It is kept in the file\r\n") + path);
        QCOMPARE(platform->shown.back().icon, MessageIcon::Information);
        // The file stays in place for the player to find.
        QVERIFY(QFile::exists(path));
    }

    void clearingTheHistoryUnloadsTheWindow()
    {
        addHistoryLine(*program, TurnRecord::onePlayerExchange(1).line());
        QPointer<HistoryWindow> window = show();
        // Reset so the check below shows the clearing closed the window.
        program->windowClosed = false;
        clearHistory(*program);
        QVERIFY(!window->isVisible());
        // Deletion comes after the hiding, so the QPointer is polled until it turns null.
        QTRY_VERIFY(!window);
        QVERIFY(program->windowClosed);
        // A window shown after clearing is a new one with no lines.
        QVERIFY(lines(show()).isEmpty());
    }
};

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
