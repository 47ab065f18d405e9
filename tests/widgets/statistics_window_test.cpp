/*
 * Records twelve finished games in the statistics file of a temporary data folder, opens the
 * statistics window from a Training game window, and checks its title, its table cells and its
 * chart. The chart is checked by grabbing it as an image and counting the pixels close to each
 * line's colour. The reset is checked in both directions: a No answer leaves the table as it is,
 * and a Yes empties it and clears the line. cleanup deletes the window and the program and brings
 * back English, because one test switches the interface language.
 */
#include <QChartView>
#include <QTableWidget>
#include <QtTest>

#include "game/program/interface_language.h"
#include "scripted_program_test.h"
#include "storage/statistics_file.h"
#include "storage/text_file.h"
#include "ui/main_window.h"
#include "window_driving.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

// The colours the window draws the score and the share of best plays in.
const QColor ScoreColour(0x1f, 0x5f, 0xbf);
// Both colours have to match what the window draws, or the pixel counts below find no line.
const QColor ShareColour(0xe0, 0x7a, 0x00);

// A pixel counts when its red, green and blue differences to the colour add up to less than 24.
// For example, (0x20, 0x60, 0xc0) against the score colour differs by 1 + 1 + 1 = 3, so it counts.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
                    qAbs(pixel.blue() - colour.blue()) <
                24)
                ++count;
        }
    return count;
}

// Twelve games: Training and against the computer at Club, the later ones better.
void recordTwelveGames(const QString& folder)
{
    for (int at = 0; at < 12; ++at) {
        FinishedGame game;
        game.played = QDateTime(QDate(2026, 2, 1 + at), QTime(20, 0));
        // Games 0, 3, 6 and 9 are Classic games at Club, which makes four. The even ones, 0 and 6,
        // are lost, and 3 and 9 are won, giving the 4, 2 and 2 of the table's group row.
        game.mode = at % 3 == 0 ? GameMode::Classic : GameMode::Training;
        if (game.mode == GameMode::Classic) {
            game.level = ComputerLevel::Club;
            game.result = at % 2 == 0 ? GameResult::Loss : GameResult::Win;
            game.otherScore = 330;
        }
        game.player = QStringLiteral("Anne");
        // The scores run from 250 to 415, so their mean is 250 + 15 × 5.5 = 332.5, as the total
        // row shows.
        game.score = 250 + 15 * at;
        game.turns = 12;
        // This is 1 only at games 0, 4 and 8, three in all, which matches the 3 the total row
        // shows in column 8.
        game.worvanes = at % 4 == 0 ? 1 : 0;
        game.bestFound = 3 + at / 2;
        game.reviewed = 12;
        // Here a false result from recordFinishedGame means the game was recorded.
        QVERIFY(!recordFinishedGame(dataFilePath(folder, StatisticsFileName), game));
    }
}

}  // namespace

// "Statistics", from its icon in the Games group: the table by mode and level, and the chart game after game.
class StatisticsWindowTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;

    QWidget* openStatistics()
    {
        // The statistics button lives in the game window, so a window has to be open first.
        window = openGameWindow(GameMode::Training);
        QTest::mouseClick(buttonNamed(window, "CmdStatistics"), Qt::LeftButton);
        auto* statistics = window->findChild<QWidget*>(QStringLiteral("FrmStatistics"));
        // Can be null when no statistics window was found, and each caller checks for that.
        if (statistics && !QTest::qWaitForWindowExposed(statistics)) qWarning("statistics not exposed");
        return statistics;
    }

private slots:
    void init()
    {
        makeProgram();
        // Runs after makeProgram, so the games are written into the data folder the new program
        // reads.
        recordTwelveGames(folder->path());
    }

    void cleanup()
    {
        // The QPointer is null if the window is already gone, and deleting null does nothing.
        delete window;
        program.reset();
        useInterfaceLanguage(EnglishInterface);
    }

    void theTableAndBothLinesAreDrawnInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("group");
        QTest::newRow("en") << "en"
                            << "Statistics"
                            << "Against the computer, Club";
        QTest::newRow("fr") << "fr"
                            << "Statistiques"
                            << "Contre l'ordinateur, Club";
        QTest::newRow("es") << "es"
                            << "Estadísticas"
                            << "Contra el ordenador, Club";
    }

    void theTableAndBothLinesAreDrawnInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, group);
        QVERIFY(useInterfaceLanguage(language));
        QWidget* statistics = openStatistics();
        QVERIFY(statistics && statistics->isVisible());
        QCOMPARE(statistics->windowTitle(), title);
        auto* table = statistics->findChild<QTableWidget*>(QStringLiteral("LstStatistics"));
        // Three rows: the Training group, the Club group, and the total.
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(1, 0)->text(), group);
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("4"));
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(1, 3)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("12"));
        // The system's decimal separator, whatever the language: the tests run in the C locale.
        QCOMPARE(table->item(2, 5)->text(), QStringLiteral("332.5"));
        QCOMPARE(table->item(2, 8)->text(), QStringLiteral("3"));
        const QImage chart = statistics->findChild<QChartView*>(QStringLiteral("ChtStatistics"))->grab().toImage();
        QVERIFY2(pixelsOf(chart, ScoreColour) > 300, "the score's line");
        QVERIFY2(pixelsOf(chart, ShareColour) > 300, "the line of the best plays found");
    }

    // Asked first; once reset, the table holds the total only and the chart no line.
    void resetEmptiesTheTableAndTheChart()
    {
        QWidget* statistics = openStatistics();
        QVERIFY(statistics);
        // The first question is answered No, and the table is expected to keep its three rows.
        platform->queueAnswer(MessageAnswer::No);
        QTest::mouseClick(buttonNamed(statistics, "CmdResetStatistics"), Qt::LeftButton);
        auto* table = statistics->findChild<QTableWidget*>(QStringLiteral("LstStatistics"));
        QCOMPARE(table->rowCount(), 3);
        platform->queueAnswer(MessageAnswer::Yes);
        QTest::mouseClick(buttonNamed(statistics, "CmdResetStatistics"), Qt::LeftButton);
        // Both queued answers were used, so each click asked before acting.
        QVERIFY(platform->allAnswersUsed());
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("0"));
        const QImage chart = statistics->findChild<QChartView*>(QStringLiteral("ChtStatistics"))->grab().toImage();
        // The legend's mark alone: no line.
        QVERIFY(pixelsOf(chart, ScoreColour) < 100);
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
