/*
 * Records each finished game in the statistics file and reads the recorded games back as a table
 * of groups. recordGameInStatistics builds a FinishedGame from the game state, the turns to review
 * and, when the word graph is at hand, the first player's count of best plays found, then writes
 * it. Recording, reading and resetting all use the same path. When a failure is marked damaged,
 * setDamagedFileAside renames the file with a timestamp and the work goes on with a fresh file;
 * any other failure is told in a message box. statisticsTable groups the games by mode and
 * computer level, and statisticsHeadings and statisticsCells must list their columns in the same
 * order.
 */
#include "game/advice/statistics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "game/advice/game_review.h"
#include "game/program/program.h"
#include "game/views/shown_names.h"
#include "game/words/word_graphs.h"
#include "model/average.h"
#include "model/game_state.h"
#include "platform/platform.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

QString statisticsPath(const Program& program) { return dataFilePath(program.directory, StatisticsFileName); }

void tell(Program& program, const QString& text, MessageIcon icon)
{
    program.platform.showMessage(
        {text, QCoreApplication::translate("Statistics", "Statistics"), icon, MessageButtons::Ok});
}

// Training has no opponent and so no result; otherwise the first player's lead decides: 320
// against 295 is a lead of 25, a win, and equal scores are a draw.
std::optional<GameResult> resultOf(const GameState& game)
{
    if (game.mode == GameMode::Training) return std::nullopt;
    const int lead = game.player1.score - game.player2.score;
    return lead > 0 ? GameResult::Win : lead < 0 ? GameResult::Loss : GameResult::Draw;
}

// The first player's plays of all seven tiles among the turns known to the review.
int worvanesOf(const std::vector<TurnToReview>& turns, const QString& player)
{
    // Turns of other names and turns without a play are skipped; only plays laying exactly
    // RackSize tiles count.
    return static_cast<int>(std::count_if(turns.begin(), turns.end(), [&player](const TurnToReview& turn) {
        return turn.name == player && turn.play && turn.play->tileCount() == RackSize;
    }));
}

// The first player's turns as the game counts them for his average: in
// Duplicate the plays he earned, else the turns numbered so far.
int turnsOf(const GameState& game)
{
    if (game.mode == GameMode::Duplicate) return game.player1.turnsCounted;
    // One less than the turn number, never below zero: a turn number of 12 gives 11 turns, and 0
    // gives 0.
    return std::max(0, game.turnNumber - 1);
}

// The review of the game just ended, when its graph is at hand: a window does not wait for it.
std::optional<GameReview> reviewAtEnd(Program& program)
{
    // Without a word list or any turn to review there is nothing to review, and the counts of best
    // plays stay empty.
    if (program.wordListMissing || program.turnsToReview.empty()) return std::nullopt;
    // When waitForWordGraph is set, wordGraph is asked; otherwise only readyWordGraph, and a graph
    // not yet at hand means no review.
    const auto graph = program.waitForWordGraph ? wordGraph(program) : readyWordGraph(program);
    if (!graph) return std::nullopt;
    return reviewTurns(*graph, program.settings.sevenTileBonus, nullptr, program.turnsToReview);
}

// The file kept aside under a name of its own, never deleted: "vorbix-stats-damaged-20260101-120000.sqlite".
std::optional<QString> keepAside(Program& program)
{
    const QString path = statisticsPath(program);
    const QFileInfo file(path);
    // The new name sits in the same directory: the base name, "-damaged-", the current time to the
    // second, then the same suffix.
    const QString aside = file.dir().filePath(
        QStringLiteral("%1-damaged-%2.%3")
            .arg(file.completeBaseName(), program.platform.now().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                 file.suffix()));
    // A file of that name already there is never overwritten: nothing is kept aside, so the caller
    // reports the file as unusable instead.
    if (QFile::exists(aside) || !QFile::rename(path, aside)) return std::nullopt;
    return aside;
}

// A damaged file is put aside and said; true when the statistics can start anew.
bool setDamagedFileAside(Program& program, const StatisticsFailure& failure)
{
    // Only a failure marked damaged is put aside; any other failure goes straight to the error
    // message.
    const std::optional<QString> aside = failure.damaged ? keepAside(program) : std::nullopt;
    if (!aside) {
        tell(program,
             QCoreApplication::translate("Statistics", "The statistics file %1 cannot be used: %2.")
                 .arg(statisticsPath(program), failure.reason),
             MessageIcon::Error);
        return false;
    }
    // The warning names the file by StatisticsFileName and the copy by its file name only, not the
    // full paths used in the error message.
    tell(program,
         QCoreApplication::translate(
             "Statistics", "The statistics file %1 is damaged (%2). It was kept as %3, and the statistics start anew.")
             .arg(StatisticsFileName, failure.reason, QFileInfo(*aside).fileName()),
         MessageIcon::Warning);
    return true;
}

// The group of a game, by rank: the table lists its groups in this order.
int groupOf(const FinishedGame& game)
{
    // Training is 0, Classic between two persons 1, Classic against the computer 2 plus the
    // level's value, and Duplicate the last group; groupName reads a level back as
    // ComputerLevels[group - 2], so the level's value must be its index in ComputerLevels.
    switch (game.mode) {
    case GameMode::Training: return 0;
    case GameMode::Classic: return game.level ? 2 + static_cast<int>(*game.level) : 1;
    case GameMode::Duplicate: break;
    }
    return 2 + static_cast<int>(ComputerLevels.size());
}

// The inverse of groupOf: any group past the computer levels is named Duplicate.
QString groupName(int group)
{
    if (group == 0) return shownModeName(GameMode::Training);
    if (group == 1) return QCoreApplication::translate("Statistics", "Classic, two players");
    if (group < 2 + static_cast<int>(ComputerLevels.size()))
        return QCoreApplication::translate("Statistics", "Against the computer, %1")
            .arg(shownLevelName(ComputerLevels[static_cast<std::size_t>(group - 2)]));
    return shownModeName(GameMode::Duplicate);
}

// Sums that are divided only once every game of the group has been added.
struct Totals {
    int scores = 0;
    int turns = 0;
    int found = 0;
    int reviewed = 0;
};

StatisticsRow rowOf(const QString& group, const std::vector<const FinishedGame*>& games)
{
    StatisticsRow row;
    row.group = group;
    Totals totals;
    // Starts from the first game's score rather than zero, so a group whose scores are all below
    // zero still shows its true best.
    row.bestScore = games.empty() ? 0 : games.front()->score;
    for (const FinishedGame* game : games) {
        ++row.games;
        row.wins += game->result == GameResult::Win ? 1 : 0;
        row.losses += game->result == GameResult::Loss ? 1 : 0;
        row.draws += game->result == GameResult::Draw ? 1 : 0;
        row.bestScore = std::max(row.bestScore, game->score);
        row.worvanes += game->worvanes;
        totals.scores += game->score;
        totals.turns += game->turns;
        // A game never reviewed adds zero to both found and reviewed, so it does not weigh in the
        // share.
        totals.found += game->bestFound.value_or(0);
        totals.reviewed += game->reviewed.value_or(0);
    }
    // Two games of 300 and 350 over 25 turns give an average of 325.0 and 26.0 points per turn;
    // with no games or no turns the zeros stay.
    if (row.games > 0) row.averageScore = static_cast<double>(totals.scores) / row.games;
    if (totals.turns > 0) row.pointsPerTurn = static_cast<double>(totals.scores) / totals.turns;
    // 7 best plays found of 20 reviewed is 35 %; with nothing reviewed the share stays empty and
    // is shown as "-".
    if (totals.reviewed > 0) row.bestShare = static_cast<int>(std::lround(100.0 * totals.found / totals.reviewed));
    return row;
}

// One decimal place, its dot replaced by the interface's separator: 26.0 becomes "26,0" where the
// separator is a comma.
QString decimal(double value) { return QString::number(value, 'f', 1).replace(QLatin1Char('.'), decimalSeparator()); }

}  // namespace

FinishedGame finishedGameOf(const GameState& game, const Program& program, std::optional<int> bestFound,
                            std::optional<int> reviewed)
{
    FinishedGame finished;
    finished.played = program.platform.now();
    finished.mode = game.mode;
    // Empty when no computer plays at ComputerPlayer's place.
    finished.level = game.computer[ComputerPlayer];
    finished.player = game.player1.name;
    finished.result = resultOf(game);
    finished.score = game.player1.score;
    if (hasSecondPlayer(game.mode)) finished.otherScore = game.player2.score;
    finished.turns = turnsOf(game);
    // Capped at the turns counted, so the number of seven-tile plays never exceeds the number of
    // turns.
    finished.worvanes = std::min(worvanesOf(program.turnsToReview, game.player1.name), finished.turns);
    finished.bestFound = bestFound;
    finished.reviewed = reviewed;
    return finished;
}

void recordGameInStatistics(Program& program)
{
    const GameState& game = *program.game;
    std::optional<int> found;
    std::optional<int> reviewed;
    // found and reviewed stay empty without a review; otherwise only the first player's lines
    // count: 12 of his lines with 5 found give 5 and 12.
    if (const std::optional<GameReview> review = reviewAtEnd(program)) {
        for (const ReviewLine& line : review->lines) {
            if (line.name != game.player1.name) continue;
            found = found.value_or(0) + (line.found() ? 1 : 0);
            reviewed = reviewed.value_or(0) + 1;
        }
    }
    const FinishedGame finished = finishedGameOf(game, program, found, reviewed);
    // A damaged file that can be set aside is written again once, into the fresh file. When it
    // cannot be set aside, setDamagedFileAside has already told the player, so the function
    // returns without a second message; a failure that is not damaged, or a failed second write,
    // is told below.
    std::optional<StatisticsFailure> failure = recordFinishedGame(statisticsPath(program), finished);
    if (failure && failure->damaged && setDamagedFileAside(program, *failure))
        failure = recordFinishedGame(statisticsPath(program), finished);
    else if (failure && failure->damaged)
        return;
    if (failure)
        tell(program,
             QCoreApplication::translate("Statistics", "The game cannot be added to the statistics file %1: %2.")
                 .arg(statisticsPath(program), failure->reason),
             MessageIcon::Error);
}

std::optional<std::vector<FinishedGame>> readStatistics(Program& program)
{
    // On a damaged file set aside the statistics start anew with no games; on any other failure
    // setDamagedFileAside has told the player, and no games are given.
    auto read = readFinishedGames(statisticsPath(program));
    if (auto* games = std::get_if<std::vector<FinishedGame>>(&read)) return std::move(*games);
    if (setDamagedFileAside(program, std::get<StatisticsFailure>(read))) return std::vector<FinishedGame>{};
    return std::nullopt;
}

bool resetStatistics(Program& program)
{
    const QString question = QCoreApplication::translate(
        "Statistics", "Every finished game recorded in the statistics will be forgotten. Reset statistics?");
    // Only an explicit Yes goes on; any other answer leaves the file untouched.
    if (program.platform.showMessage({question, QCoreApplication::translate("Statistics", "Reset statistics"),
                                      MessageIcon::Question, MessageButtons::YesNo, 1}) != MessageAnswer::Yes)
        return false;
    std::optional<StatisticsFailure> failure = clearFinishedGames(statisticsPath(program));
    // A damaged file set aside counts as a reset, since its games are no longer read.
    if (failure && failure->damaged && setDamagedFileAside(program, *failure)) return true;
    if (failure) {
        // A damaged file that could not be set aside was already told by setDamagedFileAside.
        if (!failure->damaged)
            tell(program,
                 QCoreApplication::translate("Statistics", "The statistics file %1 cannot be used: %2.")
                     .arg(statisticsPath(program), failure->reason),
                 MessageIcon::Error);
        return false;
    }
    return true;
}

std::vector<StatisticsRow> statisticsTable(const std::vector<FinishedGame>& games)
{
    // Training, Classic between two persons, Duplicate, and one group for each computer level, as
    // groupOf numbers them.
    const int groups = 3 + static_cast<int>(ComputerLevels.size());
    std::vector<StatisticsRow> rows;
    for (int group = 0; group < groups; ++group) {
        std::vector<const FinishedGame*> members;
        for (const FinishedGame& game : games)
            if (groupOf(game) == group) members.push_back(&game);
        // Groups without games get no row, but the "All games" row is always added, all zeros when
        // there are no games at all.
        if (!members.empty()) rows.push_back(rowOf(groupName(group), members));
    }
    std::vector<const FinishedGame*> all;
    for (const FinishedGame& game : games) all.push_back(&game);
    rows.push_back(rowOf(QCoreApplication::translate("Statistics", "All games"), all));
    return rows;
}

QStringList statisticsHeadings()
{
    // QT_TRANSLATE_NOOP only marks the texts for translation; they are translated below, at each
    // call. "Games" heads the group-name column, and the order must match statisticsCells.
    static const char* const headings[] = {
        QT_TRANSLATE_NOOP("Statistics", "Games"),      QT_TRANSLATE_NOOP("Statistics", "Played"),
        QT_TRANSLATE_NOOP("Statistics", "Won"),        QT_TRANSLATE_NOOP("Statistics", "Lost"),
        QT_TRANSLATE_NOOP("Statistics", "Drawn"),      QT_TRANSLATE_NOOP("Statistics", "Average score"),
        QT_TRANSLATE_NOOP("Statistics", "Best score"), QT_TRANSLATE_NOOP("Statistics", "Points per turn"),
        QT_TRANSLATE_NOOP("Statistics", "Worvanes"),   QT_TRANSLATE_NOOP("Statistics", "Best plays found")};
    QStringList texts;
    for (const char* heading : headings) texts << QCoreApplication::translate("Statistics", heading);
    return texts;
}

QStringList statisticsCells(const StatisticsRow& row)
{
    return {row.group,
            QString::number(row.games),
            QString::number(row.wins),
            QString::number(row.losses),
            QString::number(row.draws),
            decimal(row.averageScore),
            QString::number(row.bestScore),
            decimal(row.pointsPerTurn),
            QString::number(row.worvanes),
            row.bestShare ? QStringLiteral("%1 %").arg(*row.bestShare) : QStringLiteral("-")};
}

// Expects bestFound to be set whenever reviewed is, as recordGameInStatistics sets them together:
// 5 found of 12 reviewed gives 41.7, rounded to 42 %.
std::optional<int> bestShareOf(const FinishedGame& game)
{
    if (!game.reviewed || *game.reviewed == 0) return std::nullopt;
    return static_cast<int>(std::lround(100.0 * *game.bestFound / *game.reviewed));
}

}  // namespace vorbix
