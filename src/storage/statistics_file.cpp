/*
 * Keeps finished games in a SQLite file through Qt's SQL module. Each read or write opens its own
 * connection under a fresh name and removes it when done. The file's user_version marks the
 * layout: 0 means a new or empty file, whose table is made at its first write, and any other
 * unknown value is refused. Reading checks every row and fails as a whole on one that breaks a
 * rule. Writing runs the table check and its statement in one transaction.
 */
#include "storage/statistics_file.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace vorbix {

namespace {

// The version of the layout, kept in the file's user_version.
constexpr int Layout = 1;

// The columns that may be NULL are the ones read back into optional fields.
const QString CreateTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS games ("
    "id INTEGER PRIMARY KEY, played TEXT NOT NULL, mode INTEGER NOT NULL, level INTEGER, player TEXT NOT NULL, "
    "result TEXT, score INTEGER NOT NULL, other_score INTEGER, turns INTEGER NOT NULL, worvanes INTEGER NOT NULL, "
    "best_found INTEGER, reviewed INTEGER)");

// The insert binds and gameOf reads by position in this order, from 0 for played to 10 for
// reviewed.
const QString Columns =
    QStringLiteral("played, mode, level, player, result, score, other_score, turns, worvanes, best_found, reviewed");

// A result is stored as its name, and its position here is the GameResult value, so "loss" reads
// back as result 1.
const QStringList ResultNames{QStringLiteral("win"), QStringLiteral("loss"), QStringLiteral("draw")};

// SQLite's own codes for a file that is no database, or a damaged one.
bool tellsDamage(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11");
}

// One connection of its own for each use, so that no two uses share a state.
class Connection {
public:
    // Each connection gets the next number of a counter shared by all threads, such as
    // "vorbix-statistics-1" and then "-2", so that two live connections never share a name.
    Connection(const QString& path, bool readOnly) : name(QStringLiteral("vorbix-statistics-%1").arg(++serial))
    {
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (readOnly) database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    ~Connection()
    {
        // The handle is closed and let go before the name is removed, because Qt removes a
        // connection only when nothing uses it; a QSqlQuery made by query() must also be gone by
        // then.
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::optional<StatisticsFailure> open()
    {
        // An invalid database here means that addDatabase found no driver.
        if (!database.isValid()) return StatisticsFailure{QStringLiteral("the SQLite driver of Qt is missing")};
        if (!database.open()) return failure(database.lastError());
        return std::nullopt;
    }

    QSqlQuery query() const { return QSqlQuery(database); }
    QSqlDatabase& db() { return database; }

    // The second field marks damage, set for SQLite's codes of a damaged file or one that is not a
    // database.
    static StatisticsFailure failure(const QSqlError& error) { return {error.text(), tellsDamage(error)}; }

private:
    static inline std::atomic<int> serial{0};
    QString name;
    QSqlDatabase database;
};

std::optional<StatisticsFailure> run(QSqlQuery& query, const QString& statement)
{
    if (query.exec(statement)) return std::nullopt;
    return Connection::failure(query.lastError());
}

// A row that breaks a rule is counted as damage.
StatisticsFailure notAGame() { return {QStringLiteral("a recorded game is not one this program writes"), true}; }

std::optional<FinishedGame> gameOf(const QSqlQuery& row)
{
    FinishedGame game;
    // A date that does not parse as ISO with milliseconds refuses the row.
    game.played = QDateTime::fromString(row.value(0).toString(), Qt::ISODateWithMs);
    const int mode = row.value(1).toInt();
    if (!game.played.isValid() || mode < 1 || mode > 3) return std::nullopt;
    game.mode = static_cast<GameMode>(mode);
    if (!row.value(2).isNull()) {
        const int level = row.value(2).toInt();
        // The stored level is an index into ComputerLevels and must fall inside it.
        if (level < 0 || level >= static_cast<int>(ComputerLevels.size())) return std::nullopt;
        game.level = ComputerLevels[static_cast<std::size_t>(level)];
    }
    game.player = row.value(3).toString();
    if (!row.value(4).isNull()) {
        const qsizetype result = ResultNames.indexOf(row.value(4).toString());
        if (result < 0) return std::nullopt;
        game.result = static_cast<GameResult>(result);
    }
    game.score = row.value(5).toInt();
    if (!row.value(6).isNull()) game.otherScore = row.value(6).toInt();
    game.turns = row.value(7).toInt();
    game.worvanes = row.value(8).toInt();
    if (!row.value(9).isNull()) game.bestFound = row.value(9).toInt();
    if (!row.value(10).isNull()) game.reviewed = row.value(10).toInt();
    // A row is refused when its counts break a rule: turns below zero, or worvanes below zero or
    // above turns.
    if (game.turns < 0 || game.worvanes < 0 || game.worvanes > game.turns) return std::nullopt;
    // Best found and reviewed are both present or both NULL; with both, best found must lie from 0
    // to reviewed, so reviewed 10 with best found 12 is refused.
    if (game.bestFound.has_value() != game.reviewed.has_value()) return std::nullopt;
    if (game.reviewed && (*game.bestFound < 0 || *game.bestFound > *game.reviewed)) return std::nullopt;
    return game;
}

// An empty QVariant binds as SQL NULL.
QVariant optionalValue(const std::optional<int>& value) { return value ? QVariant(*value) : QVariant(); }

// Makes the table in a new file; a file of another layout is not written over.
std::optional<StatisticsFailure> prepare(QSqlQuery& query)
{
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return Connection::failure(query.lastError());
    const int version = query.value(0).toInt();
    // A file already of this layout is left as it is.
    if (version == Layout) return std::nullopt;
    if (version != 0)
        return StatisticsFailure{QStringLiteral("the file has a layout this program does not know"), true};
    // A new file gets its table and its version in the caller's transaction, so a failed write
    // leaves it at version 0.
    if (auto failure = run(query, CreateTable)) return failure;
    return run(query, QStringLiteral("PRAGMA user_version = %1").arg(Layout));
}

std::optional<StatisticsFailure> insert(QSqlQuery& query, const FinishedGame& game)
{
    // The eleven placeholders take the bound values in the order of Columns.
    query.prepare(QStringLiteral("INSERT INTO games (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(Columns));
    query.addBindValue(game.played.toString(Qt::ISODateWithMs));
    query.addBindValue(static_cast<int>(game.mode));
    query.addBindValue(game.level ? QVariant(static_cast<int>(*game.level)) : QVariant());
    query.addBindValue(game.player);
    query.addBindValue(game.result ? QVariant(ResultNames[static_cast<int>(*game.result)]) : QVariant());
    query.addBindValue(game.score);
    query.addBindValue(optionalValue(game.otherScore));
    query.addBindValue(game.turns);
    query.addBindValue(game.worvanes);
    query.addBindValue(optionalValue(game.bestFound));
    query.addBindValue(optionalValue(game.reviewed));
    if (query.exec()) return std::nullopt;
    return Connection::failure(query.lastError());
}

// The statements in one transaction: all of them or none.
template <typename Work>
std::optional<StatisticsFailure> inTransaction(const QString& path, Work work)
{
    Connection connection(path, false);
    if (auto failure = connection.open()) return failure;
    QSqlQuery query = connection.query();
    // The table check runs inside the transaction, so a rollback undoes it with the work.
    if (!connection.db().transaction()) return Connection::failure(connection.db().lastError());
    std::optional<StatisticsFailure> failure = prepare(query);
    if (!failure) failure = work(query);
    if (failure) {
        // Any failure of the check or of the work undoes all of it; the result of the rollback
        // itself is not read.
        connection.db().rollback();
        return failure;
    }
    if (!connection.db().commit()) return Connection::failure(connection.db().lastError());
    return std::nullopt;
}

}  // namespace

std::variant<std::vector<FinishedGame>, StatisticsFailure> readFinishedGames(const QString& path)
{
    // A missing file is no error: it holds no games and is not made by reading.
    if (!QFileInfo::exists(path)) return std::vector<FinishedGame>{};
    Connection connection(path, true);
    if (auto failure = connection.open()) return *failure;
    QSqlQuery query = connection.query();
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return Connection::failure(query.lastError());
    const int version = query.value(0).toInt();
    // A file made empty holds no game yet.
    if (version == 0) return std::vector<FinishedGame>{};
    if (version != Layout)
        return StatisticsFailure{QStringLiteral("the file has a layout this program does not know"), true};
    // Ordered by id, so games come back in the order they were recorded.
    if (!query.exec(QStringLiteral("SELECT %1 FROM games ORDER BY id").arg(Columns)))
        return Connection::failure(query.lastError());
    std::vector<FinishedGame> games;
    while (query.next()) {
        std::optional<FinishedGame> game = gameOf(query);
        // One bad row fails the whole read; no partial list is returned.
        if (!game) return notAGame();
        games.push_back(std::move(*game));
    }
    // Catches an error that ended the rows early, which would otherwise look like the end of the
    // table.
    if (query.lastError().isValid()) return Connection::failure(query.lastError());
    return games;
}

std::optional<StatisticsFailure> recordFinishedGame(const QString& path, const FinishedGame& game)
{
    return inTransaction(path, [&game](QSqlQuery& query) { return insert(query, game); });
}

std::optional<StatisticsFailure> clearFinishedGames(const QString& path)
{
    // Only the rows go; the table and the file's version stay.
    return inTransaction(path, [](QSqlQuery& query) { return run(query, QStringLiteral("DELETE FROM games")); });
}

}  // namespace vorbix
