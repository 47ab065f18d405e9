#include <algorithm>

#include "game/advice/game_analysis.h"
#include "game/advice/statistics.h"
#include "game/program/program.h"
#include "model/text_columns.h"
#include "text/text_console.h"
#include "text/text_session.h"

namespace vorbix {

namespace {

// The rows under their headings, each column as wide as its widest cell, two blanks between.
QStringList tableLines(const QStringList& headings, const std::vector<QStringList>& rows)
{
    std::vector<qsizetype> widths;
    for (const QString& heading : headings) widths.push_back(characterCount(heading));
    for (const QStringList& row : rows)
        for (qsizetype at = 0; at < row.size(); ++at)
            widths[static_cast<std::size_t>(at)] =
                std::max(widths[static_cast<std::size_t>(at)], characterCount(row[at]));
    const auto line = [&widths](const QStringList& cells) {
        QString text;
        for (qsizetype at = 0; at < cells.size(); ++at)
            text += at + 1 < cells.size() ? padded(cells[at], widths[static_cast<std::size_t>(at)] + 2) : cells[at];
        while (text.endsWith(QLatin1Char(' '))) text.chop(1);
        return text;
    };
    QStringList lines{line(headings)};
    for (const QStringList& row : rows) lines << line(row);
    return lines;
}

}  // namespace

// "stats: " before each line of the table; "stats reset" asks first, then tells what it did.
void TextSession::showStatistics(bool reset)
{
    if (reset) {
        console.print(resetStatistics(program) ? QStringLiteral("stats: reset") : QStringLiteral("stats: kept"));
        return;
    }
    const std::optional<std::vector<FinishedGame>> games = readStatistics(program);
    if (!games) return;
    std::vector<QStringList> rows;
    for (const StatisticsRow& row : statisticsTable(*games)) rows.push_back(statisticsCells(row));
    for (const QString& line : tableLines(statisticsHeadings(), rows)) console.print(QStringLiteral("stats: ") + line);
}

// "analyse: " before each line of the table, or of its comma-separated values,
// then a line for each file refused.
void TextSession::analyse(const QStringList& files, bool csv)
{
    const Analysis analysis = analyseSavedGames(program, files);
    QStringList lines;
    if (csv) {
        lines = analysisCsv(analysis);
    } else {
        std::vector<QStringList> rows;
        for (const AnalysisRow& row : analysis.rows) rows.push_back(analysisCells(row));
        rows.push_back(analysisCells(analysis.total));
        lines = tableLines(analysisHeadings(), rows);
    }
    for (const QString& line : lines) console.print(QStringLiteral("analyse: ") + line);
    for (const QString& refused : analysis.refused) console.print(QStringLiteral("analyse: ") + refused);
}

}  // namespace vorbix
