#include "storage/hosted_games_tables.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

namespace vorbix {

namespace {

// The version of the layout, kept in the file's user_version.
constexpr int Layout = 1;

// Strict tables, so that a row of another type or out of its range is never written.
const QStringList CreateTables{
    QStringLiteral("CREATE TABLE games (id TEXT PRIMARY KEY NOT NULL CHECK (id <> ''), secret BLOB NOT NULL, "
                   "seed INTEGER NOT NULL, word_list INTEGER NOT NULL, seven_tile_bonus INTEGER NOT NULL, "
                   "first_seat INTEGER NOT NULL CHECK (first_seat IN (1, 2)), created TEXT NOT NULL, "
                   "adjourned INTEGER NOT NULL CHECK (adjourned IN (0, 1)), "
                   "finished INTEGER NOT NULL CHECK (finished IN (0, 1))) STRICT"),
    QStringLiteral("CREATE TABLE seats (game TEXT NOT NULL REFERENCES games (id), "
                   "seat INTEGER NOT NULL CHECK (seat IN (1, 2)), name TEXT NOT NULL, "
                   "token BLOB NOT NULL CHECK (length(token) > 0), PRIMARY KEY (game, seat)) WITHOUT ROWID, STRICT"),
    QStringLiteral("CREATE TABLE actions (game TEXT NOT NULL REFERENCES games (id), "
                   "seq INTEGER NOT NULL CHECK (seq >= 1), seat INTEGER NOT NULL CHECK (seat IN (1, 2)), "
                   "content BLOB NOT NULL, PRIMARY KEY (game, seq)) WITHOUT ROWID, STRICT"),
};

// WAL with full syncs: a write that returned is in the file whenever the process ends.
const QStringList Settings{QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("PRAGMA synchronous = FULL"),
                           QStringLiteral("PRAGMA foreign_keys = ON")};

// SQLite's codes, its extended ones folded, for a file that is no database or a damaged one.
bool tellsDamage(const QSqlError& error)
{
    bool number = false;
    // Extended codes keep the primary code in their low byte, so masking folds them back: 267 &
    // 0xff is 11. A native code that is no number, such as an empty one, leaves number false, so
    // the error is not taken as damage.
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    return number && (code == 11 || code == 26);
}

// Unlike hostedGamesFailure, which asks tellsDamage, these are always flagged as damage.
HostedGamesFailure damage(const QString& reason) { return {reason, true}; }

bool isSeat(int seat) { return seat == 1 || seat == 2; }

// The first value of a statement's first row.
std::variant<QVariant, HostedGamesFailure> firstValue(QSqlQuery& query, const QString& statement)
{
    if (!query.exec(statement)) return hostedGamesFailure(query.lastError());
    // A statement that yields no row fails here too, carrying whatever error the query last
    // recorded.
    if (!query.next()) return hostedGamesFailure(query.lastError());
    QVariant value = query.value(0);
    // Releases the result so the same query object can run another statement, as checkLayout does
    // with two, and no read stays open on the connection.
    query.finish();
    return value;
}

std::optional<HostedGamesFailure> checkIntegrity(QSqlQuery& query)
{
    // quick_check returns the single row "ok" on a sound file; otherwise only the first row it
    // returns is put in the reason.
    const auto check = firstValue(query, QStringLiteral("PRAGMA quick_check"));
    if (const auto* failure = std::get_if<HostedGamesFailure>(&check)) return *failure;
    const QString verdict = std::get<QVariant>(check).toString();
    if (verdict == QLatin1String("ok")) return std::nullopt;
    return damage(QStringLiteral("the file fails its check: %1").arg(verdict));
}

std::optional<HostedGamesFailure> createTables(QSqlDatabase& database)
{
    // The tables and the version go in one transaction, so a failure part way leaves the file
    // empty and at version 0, ready for another try.
    if (!database.transaction()) return hostedGamesFailure(database.lastError());
    QSqlQuery query(database);
    std::optional<HostedGamesFailure> failure;
    for (const QString& statement : CreateTables)
        if (!failure) failure = runStatement(query, statement);
    // The version is written last, so it reaches the file only together with all three tables.
    if (!failure) failure = runStatement(query, QStringLiteral("PRAGMA user_version = %1").arg(Layout));
    if (!failure && !database.commit()) failure = hostedGamesFailure(database.lastError());
    // Reached after a failed statement or a failed commit; the empty file is left as it was.
    if (failure) database.rollback();
    return failure;
}

// The tables of a file of this layout are left as they are; an empty file gets them.
std::optional<HostedGamesFailure> checkLayout(QSqlDatabase& database)
{
    QSqlQuery query(database);
    const auto version = firstValue(query, QStringLiteral("PRAGMA user_version"));
    if (const auto* failure = std::get_if<HostedGamesFailure>(&version)) return *failure;
    const int layout = std::get<QVariant>(version).toInt();
    // Version 1 returns at once; 2 or any other nonzero version is damage; 0 goes on to the count
    // of schema objects.
    if (layout == Layout) return std::nullopt;
    if (layout != 0) return damage(QStringLiteral("the file has a layout this program does not know"));
    // sqlite_schema also lists indexes, views and triggers, so a file holding any of them is
    // refused at the next line.
    const auto tables = firstValue(query, QStringLiteral("SELECT count(*) FROM sqlite_schema"));
    if (const auto* failure = std::get_if<HostedGamesFailure>(&tables)) return *failure;
    if (std::get<QVariant>(tables).toInt() != 0) return damage(QStringLiteral("the file holds tables of another kind"));
    return createTables(database);
}

std::optional<HostedGame> gameOf(const QSqlQuery& row)
{
    HostedGame game;
    game.id = row.value(0).toString();
    game.secret = row.value(1).toByteArray();
    // The column is a signed 64-bit INTEGER; the cast restores the unsigned seed bit for bit, so a
    // stored -1 comes back as 18446744073709551615.
    game.seed = static_cast<quint64>(row.value(2).toLongLong());
    game.wordList = row.value(3).toInt();
    game.sevenTileBonus = row.value(4).toInt();
    game.firstSeat = row.value(5).toInt();
    // Text that does not parse gives an invalid date, which is refused below.
    game.created = QDateTime::fromString(row.value(6).toString(), Qt::ISODateWithMs);
    game.adjourned = row.value(7).toInt() == 1;
    game.over = row.value(8).toInt() == 1;
    // Only the date and the first seat are checked here; the table's CHECK constraints already
    // hold the two flags to 0 or 1.
    if (!game.created.isValid() || !isSeat(game.firstSeat)) return std::nullopt;
    return game;
}

using GameIndex = QHash<QString, std::size_t>;

std::optional<HostedGamesFailure> readGameRows(QSqlQuery& query, std::vector<HostedGame>& games, GameIndex& index)
{
    // Rowid order fixes each game's position in the vector, and the index records that position.
    if (!query.exec(QStringLiteral("SELECT id, secret, seed, word_list, seven_tile_bonus, first_seat, created, "
                                   "adjourned, finished FROM games ORDER BY rowid")))
        return hostedGamesFailure(query.lastError());
    while (query.next()) {
        std::optional<HostedGame> game = gameOf(query);
        if (!game) return damage(QStringLiteral("a game is not one this program writes"));
        // size() before push_back is the slot the game is about to take. The primary key rules out
        // two games with one id.
        index.insert(game->id, games.size());
        games.push_back(std::move(*game));
    }
    // next() returns false both at the end and on an error; only lastError tells them apart.
    if (query.lastError().isValid()) return hostedGamesFailure(query.lastError());
    return std::nullopt;
}

std::optional<HostedGamesFailure> readSeats(QSqlQuery& query, std::vector<HostedGame>& games, const GameIndex& index)
{
    if (!query.exec(QStringLiteral("SELECT game, seat, name, token FROM seats")))
        return hostedGamesFailure(query.lastError());
    while (query.next()) {
        const auto game = index.constFind(query.value(0).toString());
        if (game == index.cend()) return damage(QStringLiteral("a seat belongs to no game"));
        const int seat = query.value(1).toInt();
        // The seat picks a slot at seat - 1, so seat 2 fills names[1] and tokens[1]. A game with
        // no seat row keeps its defaults.
        if (!isSeat(seat)) return damage(QStringLiteral("a seat has the number %1").arg(seat));
        games[*game].names[static_cast<std::size_t>(seat - 1)] = query.value(2).toString();
        games[*game].tokens[static_cast<std::size_t>(seat - 1)] = query.value(3).toByteArray();
    }
    if (query.lastError().isValid()) return hostedGamesFailure(query.lastError());
    return std::nullopt;
}

// Each game's actions are numbered from 1 without a gap: its replay needs them all.
std::optional<HostedGamesFailure> readActions(QSqlQuery& query, std::vector<HostedGame>& games,
                                              const GameIndex& index)
{
    // Sorting by game, then seq, gives each game's actions in ascending order, which the gap test
    // below relies on.
    if (!query.exec(QStringLiteral("SELECT game, seq, seat, content FROM actions ORDER BY game, seq")))
        return hostedGamesFailure(query.lastError());
    while (query.next()) {
        const auto game = index.constFind(query.value(0).toString());
        if (game == index.cend()) return damage(QStringLiteral("an action belongs to no game"));
        std::vector<StoredAction>& actions = games[*game].actions;
        const StoredAction action{query.value(1).toInt(), query.value(2).toInt(), query.value(3).toByteArray()};
        // The expected number is the count read so far plus one. A game holding 1 and 2 whose next
        // row is 4 is refused because 4 is not 3. A bad seat is refused with the same message.
        if (action.seq != static_cast<int>(actions.size()) + 1 || !isSeat(action.seat))
            return damage(QStringLiteral("action %1 of game \"%2\" is out of order")
                              .arg(QString::number(action.seq), games[*game].id));
        actions.push_back(action);
    }
    if (query.lastError().isValid()) return hostedGamesFailure(query.lastError());
    return std::nullopt;
}

}  // namespace

// The flag comes from the native SQLite code, so only the codes tellsDamage knows mark a failure
// as damage.
HostedGamesFailure hostedGamesFailure(const QSqlError& error) { return {error.text(), tellsDamage(error)}; }

std::optional<HostedGamesFailure> runStatement(QSqlQuery& query, const QString& statement)
{
    if (query.exec(statement)) return std::nullopt;
    return hostedGamesFailure(query.lastError());
}

std::optional<HostedGamesFailure> prepareHostedGamesTables(QSqlDatabase& database)
{
    QSqlQuery query(database);
    for (const QString& setting : Settings)
        if (auto failure = runStatement(query, setting)) return failure;
    if (auto failure = checkIntegrity(query)) return failure;
    return checkLayout(database);
}

// QSqlDatabase is a handle to the connection, so taking it by value still works on the caller's
// connection.
std::variant<std::vector<HostedGame>, HostedGamesFailure> readHostedGames(QSqlDatabase database)
{
    // One snapshot for the three tables.
    if (!database.transaction()) return hostedGamesFailure(database.lastError());
    std::vector<HostedGame> games;
    GameIndex index;
    std::optional<HostedGamesFailure> failure;
    {
        // The query lives in this scope so that it is destroyed, with no statement still active,
        // before the transaction ends.
        QSqlQuery query(database);
        // Each row is visited once, so no result needs to be kept for going back.
        query.setForwardOnly(true);
        failure = readGameRows(query, games, index);
        if (!failure) failure = readSeats(query, games, index);
        if (!failure) failure = readActions(query, games, index);
    }
    // The transaction only reads, so it is rolled back whether the reads succeeded or not; this
    // ends the snapshot.
    database.rollback();
    if (failure) return *failure;
    return games;
}

}  // namespace vorbix
