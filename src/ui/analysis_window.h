#pragma once

#include <QFutureWatcher>
#include <QWidget>

#include "game/advice/game_analysis.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vorbix {

struct Program;

// "Analysis of games": for each saved game chosen and in total, the player's
// turns beside the best plays. The games are reviewed on another thread; the
// window says so meanwhile, then shows the table, what could not be read, and
// offers the table as CSV.
class AnalysisWindow : public QWidget {
public:
    AnalysisWindow(Program& program, GamesToAnalyse games, QWidget* owner);

private:
    void buildLayout();
    void showAnalysis();
    void fitToColumns();

    Program& program;
    Analysis analysis;
    QFutureWatcher<Analysis> done;
    QLabel* status = nullptr;
    QTreeWidget* table = nullptr;
    QLabel* refused = nullptr;
    QPushButton* saveCsv = nullptr;
};

}  // namespace vorbix
