/*
 * Reviews saved games in bulk and turns the results into a table with one row per player per game,
 * plus a total. gamesToAnalyse reads each file and the turns kept for it, collecting refusals. It
 * also copies the word graph, seven-tile bonus and leave values, so analyseGames needs nothing of
 * Program. analyseGames reviews each game's turns with reviewTurns, folds the review lines into
 * rows with rowsOf, and adds every row into the total. analysisHeadings and analysisCells give the
 * columns in one order, and analysisCsv writes them as comma-separated lines.
 */
#include "game/advice/game_analysis.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <variant>

#include "game/advice/review_keeping.h"
#include "game/files/file_extension.h"
#include "game/files/saved_games.h"
#include "game/program/error_report.h"
#include "game/program/program.h"
#include "game/words/leave_values.h"
#include "game/words/word_graphs.h"
#include "model/average.h"
#include "model/game_state.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

// Rows are matched by player only, since rowsOf builds a fresh vector for each game; a player not
// yet seen gets a new row appended with all counts at zero.
AnalysisRow& rowFor(std::vector<AnalysisRow>& rows, const QString& game, const QString& player)
{
    for (AnalysisRow& row : rows)
        if (row.player == player) return row;
    AnalysisRow row;
    row.game = game;
    row.player = player;
    rows.push_back(row);
    // The returned reference points into the vector, so it stays valid only until the next
    // push_back may move the vector's storage.
    return rows.back();
}

// A turn counts as a worvane missed only when the rack could lay seven tiles and the play made did
// not lay them.
void add(AnalysisRow& row, const ReviewLine& line, bool sevenTilesPlayed)
{
    ++row.turns;
    row.bestFound += line.found() ? 1 : 0;
    row.pointsLost += line.left();
    row.valueLost += line.leftByValue();
    row.worvanesPlayed += sevenTilesPlayed ? 1 : 0;
    row.worvanesMissed += line.sevenTilesPossible && !sevenTilesPlayed ? 1 : 0;
}

// Only the counts are added; game, player and worstTurns of the total are left as they are, so the
// total row names no worst turns.
void addUp(AnalysisRow& total, const AnalysisRow& row)
{
    total.turns += row.turns;
    total.bestFound += row.bestFound;
    total.pointsLost += row.pointsLost;
    total.valueLost += row.valueLost;
    total.worvanesPlayed += row.worvanesPlayed;
    total.worvanesMissed += row.worvanesMissed;
}

// The turns that lost points, most first, then in the order played.
QStringList worstOf(const std::vector<const ReviewLine*>& lines)
{
    std::vector<const ReviewLine*> losing;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(losing),
                 [](const ReviewLine* line) { return line->left() > 0; });
    // A stable sort keeps equal losses in the order played: losses 5, 12, 5 and 20 on turns 2, 4,
    // 6 and 8 give turns 8, 4, 2 and 6, of which the first WorstTurnsShown are kept.
    std::stable_sort(losing.begin(), losing.end(),
                     [](const ReviewLine* a, const ReviewLine* b) { return a->left() > b->left(); });
    QStringList worst;
    for (std::size_t at = 0; at < losing.size() && at < static_cast<std::size_t>(WorstTurnsShown); ++at)
        worst << QStringLiteral("%1 ").arg(losing[at]->turn) + reviewLineText(*losing[at]);
    return worst;
}

// review.lines and turns must run in parallel, as reviewTurns gives one line per turn in the same
// order, because the turn at the same index tells how many tiles were laid.
std::vector<AnalysisRow> rowsOf(const QString& game, const GameReview& review, const std::vector<TurnToReview>& turns)
{
    std::vector<AnalysisRow> rows;
    std::vector<std::vector<const ReviewLine*>> linesOf;
    for (std::size_t at = 0; at < review.lines.size(); ++at) {
        const ReviewLine& line = review.lines[at];
        AnalysisRow& row = rowFor(rows, game, line.name);
        // The row's index is taken from the reference at once, before a later rowFor can append
        // and move the vector; linesOf grows so that each row has its own list of lines.
        const std::size_t index = static_cast<std::size_t>(&row - rows.data());
        if (linesOf.size() <= index) linesOf.resize(index + 1);
        linesOf[index].push_back(&line);
        // A play of RackSize tiles counts as a worvane played; a pass, trade or challenged turn
        // has no play and never counts.
        add(row, line, turns[at].play && turns[at].play->tileCount() == RackSize);
    }
    // Worst turns are chosen only after all of the game's lines have been gathered for each
    // player.
    for (std::size_t index = 0; index < rows.size(); ++index) rows[index].worstTurns = worstOf(linesOf[index]);
    return rows;
}

// A field is quoted only when it holds a comma or a double quote, and each quote inside is
// doubled: He said "hi" becomes "He said ""hi""".
QString csvField(const QString& field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"'))) return field;
    return QLatin1Char('"') + QString(field).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

const QString CsvFilter = QStringLiteral("CSV (*.csv)|*.csv|");
const QString CsvLocation = QStringLiteral("118");

// The value is given with one decimal and its point replaced by decimalSeparator(), so the table
// and the file show the same text.
QString decimal(double value) { return QString::number(value, 'f', 1).replace(QLatin1Char('.'), decimalSeparator()); }

}  // namespace

// A file that cannot be read, or whose kept turns cannot be had, goes into refused with its name
// and the reason and is left out of games; leaves stays empty when leaveValues gives none.
GamesToAnalyse gamesToAnalyse(Program& program, std::shared_ptr<const engine::WordGraph> graph,
                              const QStringList& paths)
{
    GamesToAnalyse games;
    games.graph = std::move(graph);
    games.sevenTileBonus = program.settings.sevenTileBonus;
    if (const LeaveModel* leaves = leaveValues(program)) games.leaves = *leaves;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        const std::optional<QByteArray> bytes = readFileBytes(path);
        if (!bytes) {
            games.refused << QCoreApplication::translate("GameAnalysis", "%1: the file cannot be read").arg(name);
            continue;
        }
        auto kept = keptTurnsOf(program, *bytes);
        if (const QString* reason = std::get_if<QString>(&kept))
            games.refused << QStringLiteral("%1: %2").arg(name, *reason);
        else
            games.games.emplace_back(name, std::move(std::get<std::vector<TurnToReview>>(kept)));
    }
    return games;
}

// total.game is set here because addUp never touches it. games.graph is dereferenced only inside
// the loop, so an empty list of games needs no graph.
Analysis analyseGames(const GamesToAnalyse& games)
{
    Analysis analysis;
    analysis.total.game = QCoreApplication::translate("GameAnalysis", "Total");
    analysis.refused = games.refused;
    const LeaveModel* leaves = games.leaves ? &*games.leaves : nullptr;
    for (const auto& [name, turns] : games.games) {
        const GameReview review = reviewTurns(*games.graph, games.sevenTileBonus, leaves, turns);
        for (AnalysisRow& row : rowsOf(name, review, turns)) {
            addUp(analysis.total, row);
            analysis.rows.push_back(std::move(row));
        }
    }
    return analysis;
}

Analysis analyseSavedGames(Program& program, const QStringList& paths)
{
    // Without a word list, an analysis of no games is returned, so the caller receives the refusal
    // through the same Analysis as any other.
    if (program.wordListMissing) {
        GamesToAnalyse none;
        none.refused << QCoreApplication::translate("GameReview",
                                                    "The game cannot be reviewed. No dictionary has been loaded.");
        return analyseGames(none);
    }
    return analyseGames(gamesToAnalyse(program, wordGraph(program), paths));
}

QStringList chooseGamesToAnalyse(Program& program)
{
    const std::vector<ChosenFile> files = program.platform.chooseFilesToOpen(
        {QCoreApplication::translate("GameAnalysis", "Analyse games..."), program.startDirectory, QString(),
         SavedGameFilter});
    QStringList paths;
    for (const ChosenFile& file : files) paths << file.path;
    // The folder of the first chosen file becomes the start folder of the next dialog.
    if (!paths.isEmpty()) program.startDirectory = QFileInfo(paths.front()).absolutePath();
    return paths;
}

void saveAnalysisAsCsv(Program& program, const Analysis& analysis)
{
    const std::optional<ChosenFile> chosen = program.platform.chooseFileToSave(
        {QCoreApplication::translate("GameAnalysis", "Save as CSV..."), program.startDirectory, QString(), CsvFilter});
    if (!chosen) return;
    // The path returned by withExtension, asked for with ".csv", is the one that is both
    // remembered and written.
    const ChosenFile file = withExtension(*chosen, QLatin1String(".csv"));
    program.startDirectory = QFileInfo(file.path).absolutePath();
    // A failed write is reported with PathFileAccessError and the CsvLocation text; nothing else
    // is undone.
    if (!writeTextLines(file.path, analysisCsv(analysis))) reportError(program, PathFileAccessError, CsvLocation);
}

QStringList analysisHeadings()
{
    // QT_TRANSLATE_NOOP only marks these texts for translation; translate gives them in the
    // interface's language at each call. Their order must match the cells of analysisCells.
    static const char* const headings[] = {QT_TRANSLATE_NOOP("GameAnalysis", "Game"),
                                           QT_TRANSLATE_NOOP("GameAnalysis", "Player"),
                                           QT_TRANSLATE_NOOP("GameAnalysis", "Turns"),
                                           QT_TRANSLATE_NOOP("GameAnalysis", "Best plays found"),
                                           QT_TRANSLATE_NOOP("GameAnalysis", "Points lost"),
                                           QT_TRANSLATE_NOOP("GameAnalysis", "Value lost"),
                                           QT_TRANSLATE_NOOP("GameAnalysis", "Worvanes played"),
                                           QT_TRANSLATE_NOOP("GameAnalysis", "Worvanes missed"),
                                           QT_TRANSLATE_NOOP("GameAnalysis", "Worst turns")};
    QStringList texts;
    for (const char* heading : headings) texts << QCoreApplication::translate("GameAnalysis", heading);
    return texts;
}

QStringList analysisCells(const AnalysisRow& row)
{
    // The cells follow the order of analysisHeadings column for column; only valueLost goes
    // through decimal.
    return {row.game,
            row.player,
            QString::number(row.turns),
            QString::number(row.bestFound),
            QString::number(row.pointsLost),
            decimal(row.valueLost),
            QString::number(row.worvanesPlayed),
            QString::number(row.worvanesMissed),
            row.worstTurns.join(QStringLiteral(" | "))};
}

QStringList analysisCsv(const Analysis& analysis)
{
    const auto line = [](const QStringList& cells) {
        QStringList fields;
        for (const QString& cell : cells) fields << csvField(cell);
        return fields.join(QLatin1Char(','));
    };
    // The headings come first and the total last, after every row, and csvField escapes each line
    // field by field.
    QStringList lines{line(analysisHeadings())};
    for (const AnalysisRow& row : analysis.rows) lines << line(analysisCells(row));
    lines << line(analysisCells(analysis.total));
    return lines;
}

}  // namespace vorbix
