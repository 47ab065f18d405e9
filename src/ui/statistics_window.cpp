/*
 * Shows the recorded finished games as a table and a line chart in a window of its own, with
 * buttons to reset the statistics and to close the window. The constructor only builds the
 * widgets. refresh reads the games through readStatistics and hands the same list to showTable and
 * showChart, which rebuild their contents from scratch each time. The reset button refreshes only
 * after resetStatistics reports success. The window deletes itself when closed, so a pointer kept
 * to it must not be used after that.
 */
#include "ui/statistics_window.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

#include "game/advice/statistics.h"
#include "game/program/program.h"

namespace vorbix {

namespace {

// Colours of their own, so that each line is told from the other, and found in a picture of the window.
const QColor ScoreColour(0x1f, 0x5f, 0xbf);
const QColor ShareColour(0xe0, 0x7a, 0x00);

// Each series gets a 3-pixel pen in its colour with its points drawn, so a game that stands alone,
// with no neighbour to join, still shows as a dot.
QLineSeries* series(const QString& name, const QColor& colour)
{
    auto* line = new QLineSeries;
    line->setName(name);
    QPen pen(colour);
    pen.setWidth(3);
    line->setPen(pen);
    line->setPointsVisible(true);
    return line;
}

// The axis runs from 0 to highest with whole-number labels; six ticks split it in five parts, so
// an axis from 0 to 100 is marked every 20.
QValueAxis* axis(const QString& title, double highest)
{
    auto* values = new QValueAxis;
    values->setTitleText(title);
    values->setRange(0, highest);
    values->setLabelFormat(QStringLiteral("%d"));
    values->setTickCount(6);
    return values;
}

}  // namespace

StatisticsWindow::StatisticsWindow(Program& program, QWidget* owner) : QWidget(owner, Qt::Window), program(program)
{
    setObjectName(QStringLiteral("FrmStatistics"));
    setWindowTitle(QCoreApplication::translate("StatisticsWindow", "Statistics"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildLayout();
    resize(920, 640);
}

void StatisticsWindow::buildLayout()
{
    table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("LstStatistics"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->verticalHeader()->hide();
    // An empty chart holds the place until showChart swaps in a filled one.
    chartView = new QChartView(new QChart, this);
    chartView->setObjectName(QStringLiteral("ChtStatistics"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumHeight(300);
    auto* resetButton = new QPushButton(QCoreApplication::translate("StatisticsWindow", "Reset statistics"), this);
    resetButton->setObjectName(QStringLiteral("CmdResetStatistics"));
    connect(resetButton, &QPushButton::clicked, this, [this] { reset(); });
    auto* closeButton = new QPushButton(QCoreApplication::translate("StatisticsWindow", "Close"), this);
    closeButton->setObjectName(QStringLiteral("CmdCloseStatistics"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(resetButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table, 2);
    layout->addWidget(chartView, 3);
    layout->addLayout(buttons);
}

void StatisticsWindow::refresh()
{
    // When no statistics can be read, an empty list is shown, so the table and chart are cleared
    // rather than keeping what an earlier refresh drew.
    const std::optional<std::vector<FinishedGame>> games = readStatistics(program);
    const std::vector<FinishedGame> shown = games.value_or(std::vector<FinishedGame>{});
    showTable(shown);
    showChart(shown);
}

void StatisticsWindow::showTable(const std::vector<FinishedGame>& games)
{
    const QStringList headings = statisticsHeadings();
    const std::vector<StatisticsRow> rows = statisticsTable(games);
    table->clear();
    table->setColumnCount(static_cast<int>(headings.size()));
    table->setHorizontalHeaderLabels(headings);
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const QStringList cells = statisticsCells(rows[static_cast<std::size_t>(row)]);
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The first column holds the row's name; the rest hold numbers and are aligned right.
            if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
    // Every column in sight: the window widens to the table rather than scroll it.
    table->setMinimumWidth(table->horizontalHeader()->length() + 2 * table->frameWidth() +
                           table->verticalScrollBar()->sizeHint().width());
}

// The score on the left axis, the share of best plays found on the right, by game number.
void StatisticsWindow::showChart(const std::vector<FinishedGame>& games)
{
    auto* chart = new QChart;
    chart->setTitle(QCoreApplication::translate("StatisticsWindow", "Game after game"));
    QLineSeries* scores = series(QCoreApplication::translate("StatisticsWindow", "Score"), ScoreColour);
    QLineSeries* shares = series(QCoreApplication::translate("StatisticsWindow", "Best plays found (%)"), ShareColour);
    // Starting at 100 keeps the points axis from collapsing when there are no games or only low
    // scores.
    int highest = 100;
    for (std::size_t at = 0; at < games.size(); ++at) {
        const double number = static_cast<double>(at + 1);
        scores->append(number, games[at].score);
        highest = std::max(highest, games[at].score);
        // A game with no share adds no point, and the share line runs straight between its
        // neighbours.
        if (const std::optional<int> share = bestShareOf(games[at])) shares->append(number, *share);
    }
    chart->addSeries(scores);
    chart->addSeries(shares);
    auto* gamesAxis = new QValueAxis;
    gamesAxis->setTitleText(QCoreApplication::translate("StatisticsWindow", "Game"));
    gamesAxis->setLabelFormat(QStringLiteral("%d"));
    // With no game or a single one the range would be empty, so it spans at least 1 to 2; ten
    // games give 1 to 10.
    gamesAxis->setRange(1, std::max<double>(2, static_cast<double>(games.size())));
    // There is one tick per game up to thirteen: five games give ticks at 1 to 5, and thirty games
    // get thirteen ticks spread over the range.
    gamesAxis->setTickCount(static_cast<int>(std::clamp<std::size_t>(games.size(), 2, 13)));
    chart->addAxis(gamesAxis, Qt::AlignBottom);
    QValueAxis* pointsAxis =
        axis(QCoreApplication::translate("StatisticsWindow", "Points"), (highest + 99) / 100 * 100);
    chart->addAxis(pointsAxis, Qt::AlignLeft);
    // The legend names the line; a short title leaves the axis its room in every language.
    QValueAxis* shareAxis = axis(QStringLiteral("%"), 100);
    chart->addAxis(shareAxis, Qt::AlignRight);
    // Each series is attached only after its axes have been added to the chart, as QChart
    // requires.
    scores->attachAxis(gamesAxis);
    scores->attachAxis(pointsAxis);
    shares->attachAxis(gamesAxis);
    shares->attachAxis(shareAxis);
    // The view gives up the previous chart without deleting it, so it is deleted here, once the
    // new one is in place.
    QChart* old = chartView->chart();
    chartView->setChart(chart);
    delete old;
}

void StatisticsWindow::reset()
{
    // When the reset fails, the window keeps showing the games it had.
    if (resetStatistics(program)) refresh();
}

}  // namespace vorbix
