/*
 * Tests of the review store kept in one JSON file: keepReview writes a game's review under that
 * game's saved bytes, and readKeptReview returns either the KeptReview or a reason string. Each
 * ReviewFile helper owns a fresh temporary folder, and its games() reads back the file's "games"
 * array. Tests use it to inspect entries or rewrite them before putting them back with
 * replaceFile. The cases cover lookup by bytes, replacement on a second keep, the bounds of a
 * hundred games and four megabytes, and refusal of damaged or oversized files, which the next
 * keepReview replaces.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>

#include "storage/review_file.h"
#include "storage/text_file.h"

using namespace vorbix;

namespace {

QByteArray emptyBoard()
{
    // Fifteen rows of fifteen dots joined by '/', so row r starts at byte r * 16 and the whole
    // board is 239 bytes.
    QByteArray board;
    for (int row = 0; row < 15; ++row) board += (row > 0 ? "/" : "") + QByteArray(15, '.');
    return board;
}

KeptReview sampleReview()
{
    QByteArray board = emptyBoard();
    // Row 7, columns 4 to 6, in the layout emptyBoard builds.
    board.replace(7 * 16 + 4, 3, "CaT");
    KeptReview review;
    review.fromTurn = 4;
    // Three turns with differing racks, points, laid tiles and flags, so a round trip that drops
    // or mixes any field fails the comparison.
    review.turns.push_back({4, QStringLiteral("Zoë"), board, "AEIOU?S", 60, {{113, 'S'}, {128, 'e'}}, false, 14});
    review.turns.push_back({5, QStringLiteral("Zoë"), board, "AEIOU", 58, {}, true, 0});
    review.turns.push_back({6, QStringLiteral("Zoë"), board, "", 0, {}, false, 0});
    review.lastPlay = {98, 113};
    return review;
}

// Distinct bytes for each number, since entries are found by a game's bytes.
QByteArray gameNumber(int number) { return "saved game " + QByteArray::number(number); }

struct ReviewFile {
    QTemporaryDir folder;
    // Each instance gets its own empty folder, so no test sees another's file.
    QString path = QDir(folder.path()).filePath(ReviewFileName);

    // Dereferences the read result unchecked, so it may only be called once the file exists.
    QJsonArray games() const { return QJsonDocument::fromJson(*readFileBytes(path)).object()[QStringLiteral("games")].toArray(); }
};

}  // namespace

// What is kept for a game reads back whole for the bytes of that game only;
// keeping it again replaces it.
TEST(ReviewFile, KeepsEachGamesTurnsByItsBytes)
{
    ReviewFile file;
    // No file yet: the reason comes back instead of a review.
    EXPECT_EQ(std::get<QString>(readKeptReview(file.path, gameNumber(1))),
              QStringLiteral("no turn before it was kept for this file"));
    const KeptReview review = sampleReview();
    ASSERT_TRUE(keepReview(file.path, gameNumber(1), review));
    // An empty review is kept as an entry of its own and reads back equal, not as absent.
    ASSERT_TRUE(keepReview(file.path, gameNumber(2), KeptReview{}));
    EXPECT_EQ(std::get<KeptReview>(readKeptReview(file.path, gameNumber(1))), review);
    EXPECT_EQ(std::get<KeptReview>(readKeptReview(file.path, gameNumber(2))), KeptReview{});
    EXPECT_EQ(std::get<QString>(readKeptReview(file.path, gameNumber(3))),
              QStringLiteral("no turn before it was kept for this file"));

    // Keeping game 1 again replaces its entry, so the file still holds two games.
    ASSERT_TRUE(keepReview(file.path, gameNumber(1), KeptReview{}));
    EXPECT_EQ(file.games().size(), 2);
    EXPECT_EQ(std::get<KeptReview>(readKeptReview(file.path, gameNumber(1))), KeptReview{});
}

// The file cannot grow without end: beyond a hundred games, or four
// megabytes, the games kept longest ago are dropped; a game of more turns
// than a file holds keeps its last ones and starts there.
TEST(ReviewFile, DropsTheOldestGamesBeyondItsBounds)
{
    ReviewFile file;
    // The 101st keep drops the first game kept, leaving games 2 to 101.
    for (int number = 1; number <= 101; ++number) ASSERT_TRUE(keepReview(file.path, gameNumber(number), {}));
    EXPECT_EQ(file.games().size(), 100);
    EXPECT_TRUE(std::holds_alternative<QString>(readKeptReview(file.path, gameNumber(1))));
    EXPECT_TRUE(std::holds_alternative<KeptReview>(readKeptReview(file.path, gameNumber(2))));

    // Names of a hundred characters: nine games of a thousand turns pass four megabytes.
    KeptReview longGame;
    // 1001 turns, one more than a file holds, each a copy of the first sample turn renumbered 1 to
    // 1001.
    for (int turn = 1; turn <= 1001; ++turn) {
        longGame.turns.push_back(sampleReview().turns.front());
        longGame.turns.back().turn = turn;
        longGame.turns.back().name = QString(100, u'N');
    }
    ReviewFile full;
    ASSERT_TRUE(keepReview(full.path, gameNumber(1), longGame));
    QJsonArray games;
    // Eight copies of the entry, renamed "older 1" to "older 8" so they match no game, written
    // straight into the file in that order, oldest first.
    for (int older = 1; older <= 8; ++older) {
        QJsonObject game = full.games()[0].toObject();
        game[QStringLiteral("game")] = QStringLiteral("older %1").arg(older);
        games.append(game);
    }
    ASSERT_TRUE(replaceFile(full.path, QJsonDocument(QJsonObject{{"games", games}}).toJson(QJsonDocument::Compact)));
    ASSERT_LE(QFileInfo(full.path).size(), 4 * 1024 * 1024);
    // Adding game 2 passes the size bound; only "older 1" is dropped, as the next checks show.
    ASSERT_TRUE(keepReview(full.path, gameNumber(2), longGame));
    EXPECT_LE(QFileInfo(full.path).size(), 4 * 1024 * 1024);
    EXPECT_EQ(full.games().first().toObject()[QStringLiteral("game")].toString(), QStringLiteral("older 2"));
    const KeptReview last = std::get<KeptReview>(readKeptReview(full.path, gameNumber(2)));
    // Only the last 1000 of the 1001 turns are kept, so the review starts at turn 2.
    ASSERT_EQ(last.turns.size(), 1000u);
    EXPECT_EQ(last.fromTurn, 2);
    EXPECT_EQ(last.turns.front().turn, 2);
}

// A file that is no file of reviews, too large, or whose entry holds a value
// no game can have, is refused with its reason; the next keeping replaces it.
TEST(ReviewFile, RefusesWhatNoGameCanHave)
{
    const QString damaged = QStringLiteral("the turns kept for this file are damaged");
    const QString notReviews = QStringLiteral("vorbix-reviews.json is not a file of reviews");
    using Edit = std::function<void(QJsonObject& game, QJsonObject& turn)>;
    // Builds an edit that writes one key into the entry's first turn.
    const auto set = [](const char* key, QJsonValue value) -> Edit {
        return [=](QJsonObject&, QJsonObject& turn) { turn[QLatin1String(key)] = value; };
    };
    struct Case {
        const char* what;
        Edit edit;
        QString reason;
    };
    const Case cases[] = {
        {"turn 0", set("turn", 0), damaged},
        {"a turn number with a fraction", set("turn", 1.5), damaged},
        {"a turn number as text", set("turn", QStringLiteral("4")), damaged},
        {"more tiles in the bag than the game has", set("bag", 103), damaged},
        {"a short board", set("board", QStringLiteral("...")), damaged},
        {"a board with a digit", set("board", QString::fromLatin1(emptyBoard()).replace(0, 1, u'1')), damaged},
        {"eight tiles on the rack", set("rack", QStringLiteral("AAAAAAAA")), damaged},
        {"a rack in lower case", set("rack", QStringLiteral("aa")), damaged},
        {"a name that is a number", set("name", 7), damaged},
        {"a kind of turn unknown", set("kind", QStringLiteral("swap")), damaged},
        {"a play without tiles", set("laid", QJsonArray()), damaged},
        {"a tile off the board", set("laid", QJsonArray{QJsonObject{{"square", 226}, {"letter", "A"}}}), damaged},
        {"a tile of two letters", set("laid", QJsonArray{QJsonObject{{"square", 1}, {"letter", "AB"}}}), damaged},
        {"a negative count of points", set("points", -1), damaged},
        {"the turn as a list", [](QJsonObject& game, QJsonObject&) { game["turns"] = QJsonArray{QJsonArray()}; }, damaged},
        {"a pass with tiles", [](QJsonObject& game, QJsonObject&) {
             // Edits the second turn, which the sample keeps with no tiles laid.
             QJsonArray turns = game["turns"].toArray();
             QJsonObject pass = turns[1].toObject();
             pass["laid"] = QJsonArray{QJsonObject{{"square", 1}, {"letter", "A"}}};
             turns[1] = pass;
             game["turns"] = turns;
         }, damaged},
        {"a last play of eight squares", [](QJsonObject& game, QJsonObject&) {
             game["lastPlay"] = QJsonArray{1, 2, 3, 4, 5, 6, 7, 8};
         }, damaged},
        {"opened at turn 0", [](QJsonObject& game, QJsonObject&) { game["from"] = 0; }, damaged},
        {"no games", [](QJsonObject& game, QJsonObject&) { game = {}; }, notReviews},
    };
    // Each case starts from a well-kept sample, edits its entry and writes the file back in place
    // of the original.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        ReviewFile file;
        ASSERT_TRUE(keepReview(file.path, gameNumber(1), sampleReview()));
        QJsonObject game = file.games()[0].toObject();
        QJsonArray turns = game["turns"].toArray();
        QJsonObject turn = turns[0].toObject();
        row.edit(game, turn);
        // The edited first turn goes back only while the first element is still an object, so the
        // case that makes it a list keeps the list.
        if (game.contains("turns")) {
            turns = game["turns"].toArray();
            if (turns[0].isObject()) turns[0] = turn;
            game["turns"] = turns;
        }
        // The "no games" case empties the entry, giving a document with no "games" key at all.
        const QJsonDocument document(game.isEmpty() ? QJsonObject{} : QJsonObject{{"games", QJsonArray{game}}});
        ASSERT_TRUE(replaceFile(file.path, document.toJson()));
        EXPECT_EQ(std::get<QString>(readKeptReview(file.path, gameNumber(1))), row.reason);
        // After a refusal, keeping another game replaces the damaged file and that game reads
        // back.
        ASSERT_TRUE(keepReview(file.path, gameNumber(2), {}));
        EXPECT_TRUE(std::holds_alternative<KeptReview>(readKeptReview(file.path, gameNumber(2))));
    }

    ReviewFile large;
    // One byte over four megabytes of spaces: refused for its size, with the bound named in the
    // reason.
    ASSERT_TRUE(replaceFile(large.path, QByteArray(4 * 1024 * 1024 + 1, ' ')));
    EXPECT_EQ(std::get<QString>(readKeptReview(large.path, gameNumber(1))),
              QStringLiteral("vorbix-reviews.json holds more than 4194304 bytes"));
}
