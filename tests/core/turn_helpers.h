#pragma once

#include <gtest/gtest.h>

#include <QLocale>

#include <ostream>
#include <vector>

#include "game/turns/placement.h"
#include "game_fixture.h"

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace vorbix::testing {

enum class Way { Across, Down };

// Letters on consecutive squares from a start square, as the tables of cases give them.
struct WordAt {
    const char* letters;
    const char* start;
    Way way;
};

// "H8" names row H and column 8, as the board is labelled: the centre square.
inline int squareNamed(const char* name) { return squareAt(name[0] - 'A', QByteArray(name + 1).toInt() - 1); }

inline std::vector<int> squaresFrom(const char* start, Way way, int count)
{
    std::vector<int> squares;
    const int first = squareNamed(start);
    for (int i = 0; i < count; ++i) squares.push_back(first + i * (way == Way::Across ? 1 : BoardSize));
    return squares;
}

// The first tile of the rack on display that shows this letter; '?' for a blank.
inline int rackTileOf(GameFixture& f, char letter)
{
    const int rack = rackOfCurrentPlayer(f.game());
    for (int slot = 1; slot <= RackSize; ++slot)
        if (const int tile = tileInSlot(f.game(), rack, slot); tile != NoTile && TileTable[tile].letter == letter)
            return tile;
    return NoTile;
}

// Drags letters of the rack on display onto the board as the player would;
// a lower-case letter is a blank given that letter.
inline void lay(GameFixture& f, const char* letters, const char* start, Way way = Way::Across)
{
    const std::vector<int> squares = squaresFrom(start, way, static_cast<int>(qstrlen(letters)));
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const bool blank = QChar::fromLatin1(letters[i]).isLower();
        const int tile = rackTileOf(f, blank ? BlankLetter : letters[i]);
        ASSERT_NE(tile, NoTile) << "no " << letters[i] << " on the rack";
        if (blank) f.platform.queueText(QString(QChar::fromLatin1(letters[i])));
        ASSERT_TRUE(dropOnSquare(f.program, tile, squares[i]));
    }
}

// Puts tiles from the bag on the board, as laid in an earlier turn or, when
// not committed, in this one; a lower-case letter is a blank given that letter.
inline void putFromBag(GameFixture& f, const char* letters, const char* start, Way way, bool committed)
{
    const std::vector<int> squares = squaresFrom(start, way, static_cast<int>(qstrlen(letters)));
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const bool blank = QChar::fromLatin1(letters[i]).isLower();
        const int tile = f.tileOf(blank ? BlankLetter : letters[i]);
        ASSERT_NE(tile, NoTile) << "no " << letters[i] << " left in the bag";
        moveToSquare(f.game(), tile, squares[i]);
        if (blank) f.game().tiles[tile].assignedLetter = QChar::fromLatin1(letters[i]).toUpper().toLatin1();
        f.game().tiles[tile].locked = committed;
        if (committed) f.game().squareMark[squares[i]] = MarkPlayed;
    }
}

inline void commitWord(GameFixture& f, const char* letters, const char* start, Way way = Way::Across)
{
    putFromBag(f, letters, start, way, true);
}

// Between two counts every square carries MarkPlayed exactly when it holds a locked tile, else MarkNone.
inline bool marksAtRest(const GameState& game)
{
    for (int square = 1; square <= SquareCount; ++square) {
        const int tile = tileOnSquare(game, square);
        const int expected = tile != NoTile && game.tiles[tile].locked ? MarkPlayed : MarkNone;
        if (game.squareMark[square] != expected) return false;
    }
    return true;
}

inline const ShownBox& lastBox(const GameFixture& f) { return f.platform.shown.back(); }

// Sets the default locale for the life of a test.
struct LocaleScope {
    explicit LocaleScope(QLocale::Language language, QLocale::Territory territory)
    {
        QLocale::setDefault({language, territory});
    }
    ~LocaleScope() { QLocale::setDefault(previous); }
    QLocale previous;
};

}  // namespace vorbix::testing
