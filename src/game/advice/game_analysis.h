#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/advice/game_review.h"
#include "model/leave_model.h"

namespace vorbix {

struct Program;

// One person's turns of one saved game, as the review finds them, or all the
// games together in the total.
struct AnalysisRow {
    // The file's name; "Total" for the total.
    QString game;
    QString player;
    int turns = 0;
    int bestFound = 0;
    // The points the best play by points would have scored above the plays made.
    int pointsLost = 0;
    // The same against the best play by value, with the leave values of the list.
    double valueLost = 0;
    int worvanesPlayed = 0;
    // Turns whose rack could lay all seven tiles and did not.
    int worvanesMissed = 0;
    // The turns that lost the most points, worst first: "7 ZO H8 across 22; best 64 ...".
    QStringList worstTurns;
};

struct Analysis {
    std::vector<AnalysisRow> rows;
    AnalysisRow total;
    // One line a file that could not be analysed, and why.
    QStringList refused;
};

// How many of a game's worst turns the analysis names.
constexpr int WorstTurnsShown = 3;

// The saved games to analyse, read from their files with the turns kept for
// them, and what their review needs of the list in use: copies, so that the
// analysis may run on another thread while the player goes on.
struct GamesToAnalyse {
    std::shared_ptr<const engine::WordGraph> graph;
    int sevenTileBonus = 0;
    std::optional<LeaveModel> leaves;
    // Each game's file name and turns.
    std::vector<std::pair<QString, std::vector<TurnToReview>>> games;
    QStringList refused;
};

GamesToAnalyse gamesToAnalyse(Program& program, std::shared_ptr<const engine::WordGraph> graph,
                              const QStringList& paths);
Analysis analyseGames(const GamesToAnalyse& games);

// The saved games of these files reviewed with the turns kept for them, the
// graph of the list in use waited for.
Analysis analyseSavedGames(Program& program, const QStringList& paths);

// "Analyse games...": the saved games the player chooses, none when he cancels.
QStringList chooseGamesToAnalyse(Program& program);
// "Save as CSV...": the table written where the player chooses.
void saveAnalysisAsCsv(Program& program, const Analysis& analysis);

// The table's column titles, and a row's cells in the interface's language.
QStringList analysisHeadings();
QStringList analysisCells(const AnalysisRow& row);
// The table as comma-separated values: the headings, each row, the total; the
// worst turns joined by " | " in the last column.
QStringList analysisCsv(const Analysis& analysis);

}  // namespace vorbix
