/*
 * Keeps the turns of reviewed games in one JSON file, keyed by contentKey of each saved game's
 * bytes, and reads them back for one game. Reading caps the file at MostBytes, parses an object
 * whose "games" array holds one object per game, and takes the first entry whose "game" matches
 * the key. Every field of that entry is checked against its bounds, so one bad value makes the
 * whole review damaged rather than partly read. Writing reads what is there, drops the old entry
 * for the same game and appends the new one last. It then trims the oldest entries until the count
 * and the size fit, and replaces the file.
 */
#include "storage/review_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

#include "model/game_state.h"
#include "model/square.h"
#include "model/tiles.h"
#include "storage/content_key.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

// The file's bounds: the newest games within them are kept, and a larger file is no file of the program's.
constexpr int MostGames = 100;
// 4 MiB, the largest file read or written.
constexpr qint64 MostBytes = 4 * 1024 * 1024;
// The most turns written for one game; reading refuses an entry with more.
constexpr int MostTurns = 1000;
// Far beyond what a game reaches, so that only a damaged value is refused.
constexpr int MostTurnNumber = 9999;
constexpr int MostPoints = 9999;
constexpr int MostNameLength = 100;

// The JSON member names, shared by the readers and by the objectOf writers, so both sides use the
// same spelling.
const QString Games = QStringLiteral("games");
const QString Game = QStringLiteral("game");
const QString From = QStringLiteral("from");
const QString Turns = QStringLiteral("turns");
const QString LastPlay = QStringLiteral("lastPlay");
const QString Turn = QStringLiteral("turn");
const QString Name = QStringLiteral("name");
const QString Board = QStringLiteral("board");
const QString Rack = QStringLiteral("rack");
const QString Bag = QStringLiteral("bag");
const QString Kind = QStringLiteral("kind");
const QString Laid = QStringLiteral("laid");
const QString Square = QStringLiteral("square");
const QString Letter = QStringLiteral("letter");
const QString Points = QStringLiteral("points");
const QString Play = QStringLiteral("play");
const QString Pass = QStringLiteral("pass");
const QString Trade = QStringLiteral("trade");
const QString Challenged = QStringLiteral("challenged");

QString noneKept() { return QCoreApplication::translate("ReviewFile", "no turn before it was kept for this file"); }

QString damaged() { return QCoreApplication::translate("ReviewFile", "the turns kept for this file are damaged"); }

QString notAFileOfReviews()
{
    return QCoreApplication::translate("ReviewFile", "%1 is not a file of reviews").arg(ReviewFileName);
}

// A whole number within the bounds.
std::optional<int> numberIn(const QJsonValue& value, int low, int high)
{
    // The NaN default and the isDouble test turn a missing or non-numeric member into a refusal.
    // 3.5 fails the floor test, and the string "3" fails isDouble.
    const double number = value.toDouble(std::nan(""));
    // The negated range test also refuses NaN, for which both comparisons are false.
    if (!value.isDouble() || !(number >= low && number <= high) || number != std::floor(number)) return std::nullopt;
    return static_cast<int>(number);
}

bool isLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

bool isBoardText(const QString& text)
{
    // The board is BoardSize rows of BoardSize characters joined by '/', with no trailing slash.
    // For a board of 2 that is "A./.B", 2 * 3 - 1 = 5 characters.
    if (text.size() != BoardSize * (BoardSize + 1) - 1) return false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Every (BoardSize + 1)th character must be the separator; every other one is '.' or an
        // ASCII letter of either case.
        const bool separator = at % (BoardSize + 1) == BoardSize;
        if (separator ? text[at] != u'/' : text[at] != u'.' && !isLetter(text[at])) return false;
    }
    return true;
}

bool isRackText(const QString& text)
{
    // At most RackSize characters, each an uppercase letter or '?'; an empty rack passes.
    return text.size() <= RackSize &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'?' || (c >= u'A' && c <= u'Z'); });
}

std::optional<KeptTile> tileOf(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const std::optional<int> square = numberIn(object[Square], 1, SquareCount);
    const QString letter = object[Letter].toString();
    // isLetter admits only ASCII letters, so the narrowing to char below keeps the letter.
    if (!square || letter.size() != 1 || !isLetter(letter[0])) return std::nullopt;
    return KeptTile{*square, static_cast<char>(letter[0].unicode())};
}

std::optional<std::vector<KeptTile>> tilesOf(const QJsonValue& value, bool play)
{
    const QJsonArray array = value.toArray();
    // A play lays from 1 to RackSize tiles; every other kind must carry an empty array.
    if (!value.isArray() || (play ? array.isEmpty() || array.size() > RackSize : !array.isEmpty())) return std::nullopt;
    std::vector<KeptTile> tiles;
    for (const QJsonValue& tile : array) {
        const std::optional<KeptTile> read = tileOf(tile);
        if (!read) return std::nullopt;
        tiles.push_back(*read);
    }
    return tiles;
}

std::optional<KeptTurn> turnOf(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const std::optional<int> turn = numberIn(object[Turn], 1, MostTurnNumber);
    const std::optional<int> bag = numberIn(object[Bag], 0, TileCount);
    const std::optional<int> points = numberIn(object[Points], 0, MostPoints);
    const QString name = object[Name].toString();
    const QString board = object[Board].toString();
    const QString rack = object[Rack].toString();
    const QString kind = object[Kind].toString();
    // A member that is not a string reads as empty text, so the name is also tested to be a
    // string; an empty board or rack would then fail its own test.
    if (!turn || !bag || !points || !object[Name].isString() || name.size() > MostNameLength || !isBoardText(board) ||
        !isRackText(rack) || (kind != Play && kind != Pass && kind != Trade && kind != Challenged))
        return std::nullopt;
    const std::optional<std::vector<KeptTile>> laid = tilesOf(object[Laid], kind == Play);
    if (!laid) return std::nullopt;
    // The kind becomes two flags: a trade sets traded, challenged sets challenged, and a pass sets
    // neither and lays no tile.
    return KeptTurn{*turn, name, board.toLatin1(), rack.toLatin1(), *bag, *laid, kind == Trade, *points, kind == Challenged};
}

std::optional<std::vector<int>> squaresOf(const QJsonValue& value)
{
    const QJsonArray array = value.toArray();
    // At most RackSize squares, each checked like a laid tile's square; an empty array is allowed.
    if (!value.isArray() || array.size() > RackSize) return std::nullopt;
    std::vector<int> squares;
    for (const QJsonValue& square : array) {
        const std::optional<int> read = numberIn(square, 1, SquareCount);
        if (!read) return std::nullopt;
        squares.push_back(*read);
    }
    return squares;
}

std::optional<KeptReview> reviewOf(const QJsonObject& game)
{
    KeptReview review;
    // The starting turn is optional, but when it is present it must be valid.
    if (game.contains(From)) {
        review.fromTurn = numberIn(game[From], 1, MostTurnNumber);
        if (!review.fromTurn) return std::nullopt;
    }
    const QJsonArray turns = game[Turns].toArray();
    const std::optional<std::vector<int>> lastPlay = squaresOf(game[LastPlay]);
    // A turns member that is not an array would read as empty, so its type is tested too.
    if (!game[Turns].isArray() || turns.size() > MostTurns || !lastPlay) return std::nullopt;
    review.lastPlay = *lastPlay;
    for (const QJsonValue& turn : turns) {
        std::optional<KeptTurn> read = turnOf(turn);
        if (!read) return std::nullopt;
        review.turns.push_back(std::move(*read));
    }
    return review;
}

// The games of the file, oldest first; none when it holds none.
std::optional<QJsonArray> gamesOf(const QByteArray& file)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file, &error);
    // A file that is not JSON, is not an object, or lacks a "games" array gives none.
    if (error.error != QJsonParseError::NoError || !document.isObject() || !document.object()[Games].isArray())
        return std::nullopt;
    return document.object()[Games].toArray();
}

// The bytes of the file when it can be within its bounds, else why not.
std::variant<QByteArray, QString> fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("ReviewFile", "%1 cannot be read: %2").arg(ReviewFileName, file.errorString());
    // Reading one byte past the bound separates a file of exactly MostBytes from a larger one
    // without reading the rest.
    const QByteArray bytes = file.read(MostBytes + 1);
    if (bytes.size() > MostBytes)
        return QCoreApplication::translate("ReviewFile", "%1 holds more than %2 bytes")
            .arg(ReviewFileName)
            .arg(MostBytes);
    return bytes;
}

QJsonObject objectOf(const KeptTile& tile)
{
    return {{Square, tile.square}, {Letter, QString(QLatin1Char(tile.letter))}};
}

QJsonObject objectOf(const KeptTurn& turn)
{
    QJsonArray laid;
    for (const KeptTile& tile : turn.laid) laid.append(objectOf(tile));
    // Laid tiles make a play even if a flag is set. With no tiles, traded wins over challenged,
    // and neither gives a pass.
    const QString kind = !turn.laid.empty() ? Play : turn.traded ? Trade : turn.challenged ? Challenged : Pass;
    return {{Turn, turn.turn},
            {Name, turn.name},
            {Board, QString::fromLatin1(turn.board)},
            {Rack, QString::fromLatin1(turn.rack)},
            {Bag, turn.bag},
            {Kind, kind},
            {Laid, laid},
            {Points, turn.points}};
}

// The newest turns within the bounds: a game longer than they allow is reviewed from the first turn kept.
QJsonObject objectOf(const QString& key, const KeptReview& review)
{
    // With 1050 turns, 50 are dropped; the turn number of turns[50] becomes "from", so the review
    // starts at the first turn kept.
    const std::size_t dropped = review.turns.size() > MostTurns ? review.turns.size() - MostTurns : 0;
    std::optional<int> fromTurn = review.fromTurn;
    if (dropped > 0) fromTurn = review.turns[dropped].turn;
    QJsonArray turns;
    for (std::size_t at = dropped; at < review.turns.size(); ++at) turns.append(objectOf(review.turns[at]));
    QJsonArray lastPlay;
    for (const int square : review.lastPlay) lastPlay.append(square);
    QJsonObject game{{Game, key}, {Turns, turns}, {LastPlay, lastPlay}};
    if (fromTurn) game[From] = *fromTurn;
    return game;
}

QByteArray fileOf(const QJsonArray& games)
{
    return QJsonDocument(QJsonObject{{Games, games}}).toJson(QJsonDocument::Compact);
}

}  // namespace

std::variant<KeptReview, QString> parseKeptReview(const QByteArray& file, const QByteArray& savedGame)
{
    const std::optional<QJsonArray> games = gamesOf(file);
    if (!games) return notAFileOfReviews();
    const QString key = contentKey(savedGame);
    for (const QJsonValue& game : *games) {
        // Entries of other games are skipped, and only the first entry with this key is read.
        if (game.toObject()[Game].toString() != key) continue;
        std::optional<KeptReview> review = reviewOf(game.toObject());
        if (!review) return damaged();
        return std::move(*review);
    }
    return noneKept();
}

std::variant<KeptReview, QString> readKeptReview(const QString& path, const QByteArray& savedGame)
{
    // A file that does not exist just means no review was kept, not an error.
    if (!QFile::exists(path)) return noneKept();
    const std::variant<QByteArray, QString> bytes = fileBytes(path);
    if (const QString* reason = std::get_if<QString>(&bytes)) return *reason;
    return parseKeptReview(std::get<QByteArray>(bytes), savedGame);
}

bool keepReview(const QString& path, const QByteArray& savedGame, const KeptReview& review)
{
    // An unreadable, oversized or unparsable file counts as holding no games, and the write
    // replaces it.
    const std::variant<QByteArray, QString> bytes = fileBytes(path);
    const std::optional<QJsonArray> kept =
        std::holds_alternative<QByteArray>(bytes) ? gamesOf(std::get<QByteArray>(bytes)) : std::nullopt;
    QJsonArray games;
    const QString key = contentKey(savedGame);
    for (const QJsonValue& game : kept.value_or(QJsonArray()))
        if (game.toObject()[Game].toString() != key) games.append(game);
    games.append(objectOf(key, review));
    while (games.size() > MostGames) games.removeFirst();
    QByteArray file = fileOf(games);
    // The new game itself is never dropped, even when it alone passes the byte bound.
    while (file.size() > MostBytes && games.size() > 1) {
        games.removeFirst();
        file = fileOf(games);
    }
    // keepReview's result is replaceFile's, so false means the file was not replaced.
    return replaceFile(path, file);
}

}  // namespace vorbix
