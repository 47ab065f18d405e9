/*
 * Converts between board squares and GCG place names, in which the row is a number from 1 and the
 * column a capital letter from A, and the order of the two gives the direction.
 */
#include "model/gcg_square.h"

#include "model/square.h"

namespace vorbix {

namespace {

std::optional<int> rowNumber(QStringView digits)
{
    // Empty text, more than two digits and leading zeros are refused, so "08" is not row 8; rows 1
    // to 15 become 0 to 14.
    if (digits.isEmpty() || digits.size() > 2 || digits.front() == u'0') return std::nullopt;
    bool number = false;
    const int row = digits.toInt(&number);
    if (!number || row < 1 || row > BoardSize) return std::nullopt;
    return row - 1;
}

std::optional<int> columnLetter(QChar letter)
{
    const int column = letter.unicode() - u'A';
    if (column < 0 || column >= BoardSize) return std::nullopt;
    return column;
}

}  // namespace

QString gcgPlaceText(const GcgPlace& place)
{
    const QString row = QString::number(rowOf(place.square) + 1);
    const QString column = QChar(u'A' + columnOf(place.square));
    return place.down ? column + row : row + column;
}

std::optional<GcgPlace> parseGcgPlace(QStringView text)
{
    if (text.size() < 2) return std::nullopt;
    // A leading letter means down, so "D8" reads as column D, row 8 down, while "8D" reads as row
    // 8 across.
    const bool down = text.front().isLetter();
    const QChar letter = down ? text.front() : text.back();
    const std::optional<int> column = columnLetter(letter);
    const std::optional<int> row = rowNumber(down ? text.mid(1) : text.chopped(1));
    if (!column || !row) return std::nullopt;
    return GcgPlace{squareAt(*row, *column), down};
}

}  // namespace vorbix
