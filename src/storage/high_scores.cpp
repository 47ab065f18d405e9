#include "storage/high_scores.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "model/average.h"
#include "model/player_names.h"
#include "model/text_columns.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

constexpr std::array<HighScoreTable, 3> HighScoreTables{{
    {QLatin1String("vorbhi1.ret"), QLatin1String(" Training."), QLatin1String("Training"), QLatin1String("127")},
    {QLatin1String("vorbhi2.ret"), QLatin1String(" Two players."), QLatin1String("Classic"), QLatin1String("128")},
    {QLatin1String("vorbhi3.ret"), QLatin1String(" Duplicate."), QLatin1String("Duplicate"), QLatin1String("129")},
}};

// The averages of the table are stored with a point whatever the system shows.
QString storedAverage(const QString& shown) { return withDecimalPoint(padded(shown, 6)); }

// A line of the table as the file holds it, and its text.
struct TableLine {
    QByteArray bytes;
    QString text;
};

// An absent table counts as empty and is created so; nothing when the file cannot be read.
std::optional<std::vector<TableLine>> readTable(const QString& path)
{
    if (!QFile::exists(path)) {
        QFile created(path);
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return std::nullopt;
        return std::vector<TableLine>();
    }
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    std::vector<TableLine> lines;
    for (QByteArray& line : splitByteLines(*bytes)) lines.push_back({line, decodeLine(line)});
    return lines;
}

// The table as it stands, byte for byte, ended by a line break; empty when absent.
std::optional<QByteArray> currentTable(const QString& path)
{
    if (!QFile::exists(path)) return QByteArray();
    std::optional<QByteArray> bytes = readFileBytes(path);
    if (bytes && !bytes->isEmpty() && !bytes->endsWith('\n')) *bytes += "\r\n";
    return bytes;
}

// What a line ranks by: the size of the number in its first four characters.
std::optional<int> highScoreKey(const QString& line)
{
    bool number = false;
    const short key = line.left(4).trimmed().toShort(&number);
    if (!number) return std::nullopt;
    return std::abs(key);
}

// Best first; equal keys keep their file order; key 0 and lines without a key never rank.
std::vector<TableLine> rankedHighScores(const std::vector<TableLine>& lines)
{
    std::vector<std::pair<int, TableLine>> keyed;
    for (const TableLine& line : lines)
        if (const std::optional<int> key = highScoreKey(line.text); key && *key != 0) keyed.emplace_back(*key, line);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<TableLine> ranked;
    for (auto& [key, line] : keyed) ranked.push_back(std::move(line));
    return ranked;
}

}  // namespace

const HighScoreTable& highScoreTable(GameMode mode) { return HighScoreTables[static_cast<int>(mode) - 1]; }

QString highScorePath(const QString& directory, GameMode mode)
{
    return dataFilePath(directory, highScoreTable(mode).fileName);
}

QString highScoreLine(GameMode mode, const HighScoreEntry& entry)
{
    const QString points = padded(entry.points, 5);
    const QString twoBlanks = QStringLiteral("  ");
    return points + entry.ended.toString(QStringLiteral("dd/MM/yy")) + twoBlanks +
           entry.ended.toString(QStringLiteral("hh:mm")) + twoBlanks + padded(QLatin1Char(' ') + withoutControlCharacters(entry.name), 11) +
           QStringLiteral("   ") + points + QLatin1Char(' ') + storedAverage(entry.average) + twoBlanks +
           entry.gameTime.left(5) + highScoreTable(mode).modeLabel;
}

bool addHighScore(const QString& directory, GameMode mode, const HighScoreEntry& entry)
{
    const QString path = highScorePath(directory, mode);
    // A table that cannot be read is never replaced by one without its lines.
    const std::optional<QByteArray> table = currentTable(path);
    if (!table) return false;
    return replaceFile(path, *table + highScoreLine(mode, entry).toUtf8() + "\r\n");
}

HighScoreRead readHighScores(const QString& directory, GameMode mode)
{
    HighScoreRead read;
    const QString path = highScorePath(directory, mode);
    std::optional<std::vector<TableLine>> lines = readTable(path);
    if (!lines) {
        read.failure = PathFileAccessError;
        return read;
    }
    if (lines->size() > MaxHighScoreLines) lines->resize(MaxHighScoreLines);
    read.ranked.linesRead = static_cast<int>(lines->size());
    std::vector<TableLine> best = rankedHighScores(*lines);
    if (best.size() > ShownHighScores) best.resize(ShownHighScores);
    QList<QByteArray> kept;
    for (const TableLine& line : best) {
        kept << line.bytes;
        read.ranked.lines << line.text;
    }
    // Kept lines are written back exactly as they were read, byte for byte.
    if (lines->size() > ShownHighScores && !writeByteLines(path, kept)) read.failure = PathFileAccessError;
    return read;
}

bool removeHighScores(const QString& directory, GameMode mode)
{
    QFile file(highScorePath(directory, mode));
    return !file.exists() || file.remove();
}

}  // namespace vorbix
