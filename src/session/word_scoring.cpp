#include "session/word_scoring.h"

#include <algorithm>

#include "model/game_state.h"
#include "model/premiums.h"

namespace vorbix {

namespace {

constexpr int SevenTiles = 7;

enum class Direction { Rows, Columns };

// Square at position `place` of line `line`: rows are read left to right, columns top to bottom.
int squareOn(Direction direction, int line, int place)
{
    return direction == Direction::Rows ? squareAt(line, place) : squareAt(place, line);
}

int markAt(const GameState& game, Direction direction, int line, int place)
{
    if (place < 0 || place >= BoardSize) return MarkNone;
    return game.squareMark[squareOn(direction, line, place)];
}

bool isMarked(const GameState& game, Direction direction, int line, int place)
{
    const int mark = markAt(game, direction, line, place);
    return mark == MarkNew || mark == MarkInWord;
}

bool hasMarkedNeighbour(const GameState& game, Direction direction, int line, int place)
{
    return isMarked(game, direction, line, place - 1) || isMarked(game, direction, line, place + 1);
}

// From each new tile, in increasing square order, the committed tiles met
// along the line on each side join the word, up to the first square that
// holds no committed tile.
void markJoinedTiles(GameState& game, Direction direction)
{
    for (int square = 1; square <= SquareCount; ++square) {
        if (game.squareMark[square] != MarkNew) continue;
        const int line = direction == Direction::Rows ? rowOf(square) : columnOf(square);
        const int place = direction == Direction::Rows ? columnOf(square) : rowOf(square);
        for (int step : {-1, 1})
            for (int next = place + step; markAt(game, direction, line, next) == MarkPlayed; next += step)
                game.squareMark[squareOn(direction, line, next)] = MarkInWord;
    }
}

// The letters of the marked squares of every line; empty squares and other marks are skipped.
std::array<QString, BoardSize> lineTexts(const GameState& game, Direction direction)
{
    std::array<QString, BoardSize> texts;
    for (int line = 0; line < BoardSize; ++line)
        for (int place = 0; place < BoardSize; ++place)
            if (isMarked(game, direction, line, place))
                texts[line] += QChar::fromLatin1(letterOf(game, tileOnSquare(game, squareOn(direction, line, place))));
    return texts;
}

// The first of the longest texts.
QString longestOf(const std::array<QString, BoardSize>& texts)
{
    QString longest;
    for (const QString& text : texts)
        if (text.size() > longest.size()) longest = text;
    return longest;
}

struct LinePoints {
    int points = 0;
    // New tiles of each line counted towards the seven-tile bonus.
    std::array<int, BoardSize> sevenCounts{};
};

// A new tile scores, with the premiums of its square, only beside another
// marked square; a committed tile of the word adds its plain value. In rows
// only the new tiles that score count towards the bonus, in columns every one.
LinePoints scoreLines(const GameState& game, Direction direction)
{
    LinePoints result;
    for (int line = 0; line < BoardSize; ++line) {
        int sum = 0;
        int factor = 1;
        for (int place = 0; place < BoardSize; ++place) {
            const int square = squareOn(direction, line, place);
            const bool joined = hasMarkedNeighbour(game, direction, line, place);
            if (game.squareMark[square] == MarkNew) {
                if (joined || direction == Direction::Columns) ++result.sevenCounts[line];
                if (!joined) continue;
                sum += squareValue(game, square) * letterFactorOf(kindOf(square));
                factor *= wordFactorOf(kindOf(square));
            } else if (game.squareMark[square] == MarkInWord && (joined || direction == Direction::Columns)) {
                sum += squareValue(game, square);
            }
        }
        result.points += sum * factor;
    }
    return result;
}

int firstNonZero(const std::array<int, BoardSize>& counts)
{
    for (int count : counts)
        if (count != 0) return count;
    return 0;
}

int largest(const std::array<int, BoardSize>& counts) { return *std::max_element(counts.begin(), counts.end()); }

}  // namespace

WordScore findAndScoreWords(GameState& game)
{
    WordScore score;
    markJoinedTiles(game, Direction::Rows);
    score.rowWords = lineTexts(game, Direction::Rows);
    score.longestRowText = longestOf(score.rowWords);
    const LinePoints rows = scoreLines(game, Direction::Rows);
    score.rowPoints = rows.points;
    score.rowSevenCount = firstNonZero(rows.sevenCounts);
    // The committed tiles of the row words take no part in the column words.
    for (int& mark : game.squareMark)
        if (mark == MarkInWord) mark = MarkRowScored;

    markJoinedTiles(game, Direction::Columns);
    score.columnWords = lineTexts(game, Direction::Columns);
    score.longestColumnText = longestOf(score.columnWords);
    const LinePoints columns = scoreLines(game, Direction::Columns);
    score.columnPoints = columns.points;
    score.columnSevenCount = largest(columns.sevenCounts);
    return score;
}

QStringList addSevenTileBonus(WordScore& score, int bonus)
{
    QStringList earned;
    if (score.rowSevenCount == SevenTiles) {
        score.rowPoints += bonus;
        earned << score.longestRowText;
    }
    if (score.columnSevenCount == SevenTiles) {
        score.columnPoints += bonus;
        earned << score.longestColumnText;
    }
    return earned;
}

void chooseMainWord(WordScore& score)
{
    score.mainWord =
        score.longestRowText.size() > score.longestColumnText.size() ? score.longestRowText : score.longestColumnText;
}

}  // namespace vorbix
