/*
 * Turns a saved game into the lines of its file and back, one value a line in a fixed order: the
 * game-over flag, two lines for each tile's position, a separator, twenty values, a second
 * separator, then the history. The writer and the reader keep the same order, and the position
 * pairs go Top first on both sides. Every value of the header is read and checked before any of it
 * is kept, so a bad file gives one message and no partial game. History move lines go through the
 * same pattern in both directions, so that their average's separator is "." in the file and the
 * system's on screen.
 */
#include "storage/saved_game_file.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <limits>
#include <optional>

#include "model/average.h"
#include "model/player_names.h"

namespace vorbix {

namespace {

// A list shorter than this ends before its history and is refused before any value is read; a list
// of exactly this many lines has an empty history.
constexpr int HeaderEnd = 227;                          // the second separator

// A move line ends with its average, one blank and the game clock's "mm:ss";
// the average's separator is ".", "," or the system's.
QRegularExpression moveAverage()
{
    // Escaped so that a system separator of "." matches only a dot and not any character.
    const QString separator = QRegularExpression::escape(decimalSeparator());
    // Capture 2 is the separator alone, between the whole part and two decimals; the clock must
    // close the line. For example "… 12,50 03:07" matches with "," as capture 2.
    return QRegularExpression(QStringLiteral("([0-9]+)([.,]|%1)([0-9][0-9])( +[0-9][0-9]:[0-9][0-9])$").arg(separator));
}

QString averageForFile(double value)
{
    // Formats without the locale, so the file always holds "." with two decimals: 7.5 becomes
    // "7.50".
    return QString::number(value, 'f', 2);
}

class LineReader {
public:
    // Keeps a reference, so the list must outlive the reader.
    explicit LineReader(const QStringList& lines) : lines(lines) {}

    bool atEnd() const { return next >= lines.size(); }
    // One-based number of the line that the next read takes, not of the line just read.
    int lineNumber() const { return static_cast<int>(next) + 1; }

    std::optional<QString> text()
    {
        if (atEnd()) return std::nullopt;
        // Every read moves on by one line, even when its value is then refused.
        return lines[next++];
    }

    std::optional<int> number(int lowest, int highest)
    {
        const std::optional<QString> line = text();
        if (!line) return std::nullopt;
        bool ok = false;
        // Spaces around the number are allowed, and the bounds are inclusive; text that is not a
        // whole number is refused.
        const qlonglong value = line->trimmed().toLongLong(&ok);
        if (!ok || value < lowest || value > highest) return std::nullopt;
        return static_cast<int>(value);
    }

    // An average is read as a number whatever its decimal separator.
    std::optional<double> average()
    {
        const std::optional<QString> line = text();
        if (!line) return std::nullopt;
        return averageValue(*line);
    }

    std::optional<char> blankLetter()
    {
        const std::optional<QString> line = text();
        // Exactly one character, either the blank's own letter or a capital from A to Z.
        if (!line || line->size() != 1) return std::nullopt;
        const QChar letter = line->at(0);
        if (letter != QLatin1Char(BlankLetter) && (letter < QLatin1Char('A') || letter > QLatin1Char('Z')))
            return std::nullopt;
        return letter.toLatin1();
    }

private:
    const QStringList& lines;
    qsizetype next = 0;
};

// Tile positions must fit in 16 bits; the scores and the total may take any int.
constexpr int Int16Min = std::numeric_limits<std::int16_t>::min();
constexpr int Int16Max = std::numeric_limits<std::int16_t>::max();
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

QString failure(const LineReader& reader)
{
    return QCoreApplication::translate("SavedGameFile", "line %1 cannot be read").arg(reader.lineNumber() - 1);
}

}  // namespace

QString historyLineForFile(const QString& line)
{
    const QRegularExpressionMatch match = moveAverage().match(line);
    // A line that is not a move, with no average before a clock, is kept as it is.
    if (!match.hasMatch()) return line;
    // Only the separator is replaced, so "12,50 03:07" becomes "12.50 03:07" and the rest of the
    // line keeps its place.
    return QString(line).replace(match.capturedStart(2), match.capturedLength(2), QLatin1Char('.'));
}

QString historyLineFromFile(const QString& line)
{
    const QRegularExpressionMatch match = moveAverage().match(line);
    if (!match.hasMatch()) return line;
    return QString(line).replace(match.capturedStart(2), match.capturedLength(2), decimalSeparator());
}

QStringList savedGameLines(const SavedGame& saved)
{
    QStringList lines;
    // The game-over flag is written as 1 or 0, which the reader takes back only within 0 to 1.
    lines << QString::number(saved.gameOver ? 1 : 0);
    for (int tile = 1; tile <= TileCount; ++tile)
        lines << QString::number(saved.positions[tile].y()) << QString::number(saved.positions[tile].x());
    // A line break in a name would shift every later line: none is ever written.
    lines << SavedGameSeparator << QString::number(saved.turnNumber) << withoutControlCharacters(saved.leaderName)
          << QString::number(saved.currentPlayer) << QString::number(saved.mode)
          << withoutControlCharacters(saved.name1) << withoutControlCharacters(saved.name2)
          << QString::number(saved.turnsCounted1) << QString::number(saved.turnsCounted2) << saved.gameTime
          << QString::number(saved.currentPlayerAgain) << QString::number(saved.score1)
          << QString::number(saved.score2) << QString::number(saved.gameTotal) << saved.rackLetters1
          << saved.rackLetters2 << averageForFile(saved.average1) << averageForFile(saved.average2)
          << averageForFile(saved.gameAverage) << QString(QLatin1Char(saved.blank101))
          << QString(QLatin1Char(saved.blank102)) << SavedGameSeparator;
    // History lines lose their control characters before their separator is changed.
    for (const QString& line : saved.history) lines << historyLineForFile(withoutControlCharacters(line));
    return lines;
}

std::variant<SavedGame, QString> parseSavedGame(const QStringList& lines)
{
    if (lines.size() < HeaderEnd)
        return QCoreApplication::translate("SavedGameFile", "the file ends at line %1, before its history").arg(lines.size());
    LineReader reader(lines);
    SavedGame saved;
    const auto over = reader.number(0, 1);
    if (!over) return failure(reader);
    saved.gameOver = *over == 1;
    for (int tile = 1; tile <= TileCount; ++tile) {
        const auto top = reader.number(Int16Min, Int16Max);
        if (!top) return failure(reader);
        const auto left = reader.number(Int16Min, Int16Max);
        if (!left) return failure(reader);
        // Top was read first, but the point is built from Left as x and Top as y.
        saved.positions[tile] = {*left, *top};
    }
    // A missing line compares as unequal too, so a list that ends here is refused.
    if (reader.text() != SavedGameSeparator) return failure(reader);

    // All twenty values are read before any is checked, so a bad one gives the single message
    // below instead of its own line.
    const auto turn = reader.number(Int16Min, Int16Max);
    const auto leader = reader.text();
    const auto current = reader.number(1, 2);
    const auto mode = reader.number(1, 3);
    const auto name1 = reader.text();
    const auto name2 = reader.text();
    const auto turns1 = reader.number(0, 255);
    const auto turns2 = reader.number(0, 255);
    const auto gameTime = reader.text();
    const auto currentAgain = reader.number(1, 2);
    const auto score1 = reader.number(IntMin, IntMax);
    const auto score2 = reader.number(IntMin, IntMax);
    const auto total = reader.number(IntMin, IntMax);
    const auto rack1 = reader.text();
    const auto rack2 = reader.text();
    const auto average1 = reader.average();
    const auto average2 = reader.average();
    const auto gameAverage = reader.average();
    const auto blank101 = reader.blankLetter();
    const auto blank102 = reader.blankLetter();
    if (!turn || !current || !mode || !turns1 || !turns2 || !currentAgain || !score1 || !score2 || !total ||
        !average1 || !average2 || !gameAverage || !blank101 || !blank102)
        return QCoreApplication::translate("SavedGameFile", "a value of lines 207 to 226 cannot be read");
    // The history begins right after this separator.
    if (reader.text() != SavedGameSeparator)
        return QCoreApplication::translate("SavedGameFile", "line 227 is not the separator");

    saved.turnNumber = *turn;
    // A name or a history line never holds a control character, as read or as written.
    saved.leaderName = withoutControlCharacters(*leader);
    saved.currentPlayer = *current;
    saved.mode = *mode;
    saved.name1 = withoutControlCharacters(*name1);
    saved.name2 = withoutControlCharacters(*name2);
    saved.turnsCounted1 = *turns1;
    saved.turnsCounted2 = *turns2;
    saved.gameTime = *gameTime;
    saved.currentPlayerAgain = *currentAgain;
    saved.score1 = *score1;
    saved.score2 = *score2;
    saved.gameTotal = *total;
    saved.rackLetters1 = *rack1;
    saved.rackLetters2 = *rack2;
    saved.average1 = *average1;
    saved.average2 = *average2;
    saved.gameAverage = *gameAverage;
    saved.blank101 = *blank101;
    saved.blank102 = *blank102;
    while (!reader.atEnd() && saved.history.size() < SavedHistoryLines) saved.history << historyLineFromFile(withoutControlCharacters(*reader.text()));
    return saved;
}

}  // namespace vorbix
