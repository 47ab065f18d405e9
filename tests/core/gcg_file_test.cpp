/*
 * Tests for the GCG layer: converting between board squares and GCG position text, parsing text
 * into a GcgGame or a GcgFailure, and writing a game back as text. The square tests reach squares
 * through boardSquare, which reads the board's letter-first names. The file tests give text to
 * parseGcg and check either the parsed fields or the line where the first refused line was
 * reported. The last test writes a real file and goes through readGcg to check the size limit.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/gcg_square.h"
#include "model/square.h"
#include "storage/gcg_file.h"

namespace vorbix {
namespace {

// One square named both ways; for an across play GCG puts the row number first ("8H"), and for a
// down play it puts the column letter first ("H8").
struct PlaceRow {
    const char* board;  // the board's own name: row letter, column number
    bool down;
    const char* gcg;
};

// The board names row H column 4 "H4"; GCG names it row 8, column D.
const PlaceRow PlaceRows[] = {
    {"A1", false, "1A"}, {"A1", true, "A1"},   {"H8", false, "8H"},  {"H8", true, "H8"},
    {"H4", false, "8D"}, {"H4", true, "D8"},   {"D8", true, "H4"},   {"O15", false, "15O"},
    {"A15", true, "O1"}, {"O1", false, "15A"}, {"C12", false, "3L"}, {"L3", true, "C12"},
};

// The letter gives the row index and the digits give the column counted from 1, so "H4" becomes
// squareAt(7, 3), the same square the parsed "8D" of HEaDS must land on.
int boardSquare(const QString& name) { return squareAt(name.front().unicode() - u'A', name.mid(1).toInt() - 1); }

TEST(GcgPlace, NamesEachSquareAsTheTableSaysBothWays)
{
    for (const PlaceRow& row : PlaceRows) {
        const GcgPlace place{boardSquare(QString::fromLatin1(row.board)), row.down};
        // Streaming the board name identifies which table row failed.
        EXPECT_EQ(gcgPlaceText(place), QString::fromLatin1(row.gcg)) << row.board;
        EXPECT_EQ(parseGcgPlace(QString::fromLatin1(row.gcg)), place) << row.gcg;
    }
}

TEST(GcgPlace, EverySquareReadsBackInBothDirections)
{
    // Squares are numbered from 1 to SquareCount inclusive, the same range boardOf walks in the
    // replay tests.
    for (int square = 1; square <= SquareCount; ++square)
        for (const bool down : {false, true})
            EXPECT_EQ(parseGcgPlace(gcgPlaceText({square, down})), (GcgPlace{square, down}));
}

TEST(GcgPlace, RefusesWhatIsNoSquare)
{
    // Covered here: empty text, a row or column alone, rows 16 and 0, column P past O, a leading
    // zero, lower case, two letters, two digits and a trailing extra letter.
    for (const char* text : {"", "8", "H", "16A", "0A", "8P", "P8", "A0", "08A", "8a", "a8", "AA", "88", "A16", "8DD"})
        EXPECT_FALSE(parseGcgPlace(QString::fromLatin1(text))) << text;
}

// Player lines give a nickname and then the full name. A lower-case letter marks a blank, a dot
// marks a tile already on the board, "-QZ" trades, "-" passes, "--" withdraws the play before it
// and "(AEL)" scores a rack at the end. Anne's running total goes 24, 29, 36, then 29 after the
// withdrawal and 26 after her end rack.
const char* const KnownText =
    "#character-encoding UTF-8\n"
    "#player1 Anne Anne Marie\n"
    "#player2 Bob Bob\n"
    "#lexicon vorbix1\n"
    "#vorbix-mode classic\n"
    ">Anne: ADEHLS? 8D HEaDS +24 24\n"
    "#note best\n"
    ">Bob: EIQRTUZ -QZ +0 0\n"
    ">Anne: ELNOTTU 9C T.N +5 29\n"
    ">Bob: EIRSTUV - +0 0\n"
    ">Anne: AEELOTU E7 ..HO +7 36\n"
    ">Anne: AEELOTU -- -7 29\n"
    ">Bob: (AEL) +3 3\n"
    ">Anne: (AEL) -3 26\n";

TEST(GcgFile, ReadsEveryKindOfLineAndWritesTheSameText)
{
    const auto read = parseGcg(KnownText);
    ASSERT_TRUE(std::holds_alternative<GcgGame>(read)) << std::get<GcgFailure>(read).reason.toStdString();
    const GcgGame& game = std::get<GcgGame>(read);
    ASSERT_EQ(game.players.size(), 2u);
    EXPECT_EQ(game.players[0].name, QStringLiteral("Anne Marie"));
    EXPECT_EQ(game.lexicon, QStringLiteral("vorbix1"));
    // The #note line belongs to the turn before it, so eight turn lines give eight turns.
    ASSERT_EQ(game.turns.size(), 8u);
    EXPECT_EQ(game.turns[0].place, (GcgPlace{squareAt(7, 3), false}));
    EXPECT_EQ(game.turns[0].word, QStringLiteral("HEaDS"));
    EXPECT_EQ(game.turns[0].notes, QStringList{QStringLiteral("best")});
    EXPECT_EQ(game.turns[1].kind, GcgTurn::Kind::Trade);
    EXPECT_EQ(game.turns[1].tiles, QStringLiteral("QZ"));
    EXPECT_EQ(game.turns[3].kind, GcgTurn::Kind::Pass);
    // "E7" starts with a letter, so it is a down play at row index 6 and column index 4.
    EXPECT_EQ(game.turns[4].place, (GcgPlace{squareAt(6, 4), true}));
    EXPECT_EQ(game.turns[5].kind, GcgTurn::Kind::Withdrawn);
    EXPECT_EQ(game.turns[7].kind, GcgTurn::Kind::EndRack);
    EXPECT_EQ(game.turns[7].line, 14);
    EXPECT_EQ(gcgText(game), QString::fromUtf8(KnownText));
}

struct BadFile {
    const char* what;
    const char* text;
    int line;
};

const BadFile BadFiles[] = {
    {"unknown player", "#player1 A\n>B: ABC 8H ABC +10 10\n", 2},
    {"position off the board", "#player1 A\n>A: ABC 16H ABC +10 10\n", 2},
    {"word running off the board", "#player1 A\n>A: ABC 8M ABCD +10 10\n", 2},
    {"wrong running total", "#player1 A\n>A: ABC 8H ABC +10 10\n>A: DEF 9H DEF +10 21\n", 3},
    {"score without sign", "#player1 A\n>A: ABC 8H ABC 10 10\n", 2},
    {"rack of eight", "#player1 A\n>A: ABCDEFGH 8H ABC +10 10\n", 2},
    {"not UTF-8", "#player1 A\n#note \xff\xfe\n", 2},
    {"other encoding", "#character-encoding ISO-8859-1\n#player1 A\n", 1},
    {"neither pragma nor turn", "#player1 A\nhello\n", 2},
    {"no colon", "#player1 A\n>A ABC 8H ABC +10 10\n", 2},
    {"note before any turn", "#player1 A\n#note early\n", 2},
    {"players after a turn", "#player1 A\n>A: ABC 8H ABC +10 10\n#player2 B\n", 3},
    {"same nickname twice", "#player1 A\n#player2 A\n", 2},
    {"withdrawal of nothing", "#player1 A\n>A: ABC -- -10 -10\n", 2},
    {"turn after the end", "#player1 A\n>A: (ABC) -7 -7\n>A: ABC 8H ABC +10 3\n", 3},
    {"no player", "#title nothing\n", 1},
};

TEST(GcgFile, RefusesEachBadFileAtItsFirstBadLine)
{
    for (const BadFile& bad : BadFiles) {
        const auto read = parseGcg(bad.text);
        ASSERT_TRUE(std::holds_alternative<GcgFailure>(read)) << bad.what;
        const GcgFailure& failure = std::get<GcgFailure>(read);
        EXPECT_EQ(failure.line, bad.line) << bad.what;
        EXPECT_FALSE(failure.reason.isEmpty()) << bad.what;
    }
}

TEST(GcgFile, RefusesAFileOfFiftyMegabytesAfterReadingItsFirstMegabyte)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("huge.gcg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#player1 A\n>A: ABC 8H ABC +10 10\n");
    ASSERT_TRUE(file.resize(50LL * 1024 * 1024));
    file.close();
    const auto read = readGcg(file.fileName());
    ASSERT_TRUE(std::holds_alternative<GcgFailure>(read));
    EXPECT_EQ(std::get<GcgFailure>(read).line, 3);
}

}  // namespace
}  // namespace vorbix
