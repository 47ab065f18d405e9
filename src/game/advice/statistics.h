#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "storage/statistics_file.h"

namespace vorbix {

struct GameState;
struct Program;

// The game in the main window has just ended: it joins the player's
// statistics, with the share of best plays its review finds when the word
// graph is at hand. A file that cannot be written is said in a box.
void recordGameInStatistics(Program& program);

// The game as the statistics keep it, its review's best plays found given.
FinishedGame finishedGameOf(const GameState& game, const Program& program, std::optional<int> bestFound,
                            std::optional<int> reviewed);

// The games recorded, oldest first. A damaged file is kept aside under another
// name and said in a box, and the statistics start anew; a file that cannot be
// read otherwise is said in a box, and nothing is given.
std::optional<std::vector<FinishedGame>> readStatistics(Program& program);

// "Reset statistics": asks first; true when the games were forgotten.
bool resetStatistics(Program& program);

// One line of the statistics table: a group of games.
struct StatisticsRow {
    // "Training", "Classic, two players", "Against the computer, Club", "Duplicate", "All games".
    QString group;
    int games = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    double averageScore = 0;
    int bestScore = 0;
    double pointsPerTurn = 0;
    int worvanes = 0;
    // Best plays found of the turns reviewed, in per cent; none when no game was reviewed.
    std::optional<int> bestShare;
};

// The groups that hold games, in the order above, then the total.
std::vector<StatisticsRow> statisticsTable(const std::vector<FinishedGame>& games);
// The column titles of the table.
QStringList statisticsHeadings();
// The cells of a row, numbers with the interface's decimal separator.
QStringList statisticsCells(const StatisticsRow& row);
// The share of best plays found in a game, in per cent; none when it was not reviewed.
std::optional<int> bestShareOf(const FinishedGame& game);

}  // namespace vorbix
