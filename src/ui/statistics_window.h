#pragma once

#include <QWidget>

#include <vector>

#include "storage/statistics_file.h"

class QChart;
class QChartView;
class QTableWidget;

namespace vorbix {

struct Program;

// "Statistics": the finished games by mode and level against the computer,
// and a chart of the score and the share of best plays found, game after
// game. Where it was left, else beside the main window (WindowPlaces).
class StatisticsWindow : public QWidget {
public:
    StatisticsWindow(Program& program, QWidget* owner);

    // Reads the recorded games again and shows them.
    void refresh();

private:
    void buildLayout();
    void showTable(const std::vector<FinishedGame>& games);
    void showChart(const std::vector<FinishedGame>& games);
    void reset();

    Program& program;
    QTableWidget* table = nullptr;
    QChartView* chartView = nullptr;
};

}  // namespace vorbix
