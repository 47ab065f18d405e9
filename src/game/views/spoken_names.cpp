/*
 * Builds the words a screen reader says: the name of a premium square, a count of points, and a
 * sentence that tells a play by its main word, the square the word starts on, its direction and
 * its points. The sentence is read only from tiles standing on the board, through tileOnSquare and
 * letterOf.
 */
#include "game/views/spoken_names.h"

#include <QCoreApplication>

#include "model/game_state.h"
#include "model/square_name.h"

namespace vorbix {

namespace {

// False off the board's edges as well as on an empty square, so the walks below stop at the edge
// without a bound check of their own.
bool occupied(const GameState& game, int row, int column)
{
    return row >= 0 && row < BoardSize && column >= 0 && column < BoardSize &&
           tileOnSquare(game, squareAt(row, column)) != NoTile;
}

// Several tiles read across when the first and last share a row; a single tile reads across only
// when a tile stands left or right of it, and otherwise down.
bool readsAcross(const GameState& game, const std::vector<int>& laid)
{
    const int first = laid.front();
    if (laid.size() > 1) return rowOf(first) == rowOf(laid.back());
    return occupied(game, rowOf(first), columnOf(first) - 1) || occupied(game, rowOf(first), columnOf(first) + 1);
}

}  // namespace

QString premiumName(SquareKind kind)
{
    switch (kind) {
    case SquareKind::TripleWord: return QCoreApplication::translate("SpokenNames", "triple word");
    case SquareKind::DoubleWord:
    // The centre star scores as a double word, so it is named as one.
    case SquareKind::CentreStar: return QCoreApplication::translate("SpokenNames", "double word");
    case SquareKind::TripleLetter: return QCoreApplication::translate("SpokenNames", "triple letter");
    case SquareKind::DoubleLetter: return QCoreApplication::translate("SpokenNames", "double letter");
    case SquareKind::Plain: break;
    }
    // A plain square, or a kind outside the cases, has no name: the empty string.
    return {};
}

QString pointsName(int points)
{
    // Only 1 takes the singular; every other count, 0 and negatives included, takes "%1 points".
    if (points == 1) return QCoreApplication::translate("SpokenNames", "1 point");
    return QCoreApplication::translate("SpokenNames", "%1 points").arg(points);
}

QString playTold(const GameState& game, const std::vector<int>& laidSquares, const QString& name, int points)
{
    // No tiles laid gives an empty sentence.
    if (laidSquares.empty()) return {};
    const bool across = readsAcross(game, laidSquares);
    const int rowStep = across ? 0 : 1;
    const int columnStep = across ? 1 : 0;
    int row = rowOf(laidSquares.front());
    int column = columnOf(laidSquares.front());
    // Walks back while the square before is occupied, so the word starts at the first tile of the
    // run: tiles laid across in columns 4 to 6 beside a tile in column 3 start the word at column
    // 3.
    while (occupied(game, row - rowStep, column - columnStep)) {
        row -= rowStep;
        column -= columnStep;
    }
    const int start = squareAt(row, column);
    QString word;
    // Reads forward through board tiles and laid tiles alike until the first empty square or the
    // edge.
    for (; occupied(game, row, column); row += rowStep, column += columnStep)
        word += QChar::fromLatin1(letterOf(game, tileOnSquare(game, squareAt(row, column))));
    const QString text = across ? QCoreApplication::translate("SpokenNames", "%1 played %2 at %3 across, %4.")
                                : QCoreApplication::translate("SpokenNames", "%1 played %2 at %3 down, %4.");
    return text.arg(name, word, squareName(start), pointsName(points));
}

}  // namespace vorbix
