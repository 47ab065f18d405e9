/*
 * Keeps the hosting server's games in an SQLite file through Qt SQL. open() connects, makes the
 * tables when missing and reads every game once to check the file. If that fails with a failure
 * marked damaged, it renames the file aside and connects again to a fresh one. Each later write
 * runs its statements inside one transaction through inTransaction, so a failed step leaves
 * nothing of that write behind. appendAction reads the game's state and inserts the action inside
 * that same transaction.
 */
#include "storage/hosted_games_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

#include "storage/hosted_games_tables.h"

namespace vorbix {

namespace {

// A connection name of its own for each opening, so that no two share a state.
std::atomic<int> serial{0};

const QString InsertGame =
    QStringLiteral("INSERT INTO games (id, secret, seed, word_list, seven_tile_bonus, first_seat, created, adjourned, "
                   "finished) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString InsertSeat = QStringLiteral("INSERT INTO seats (game, seat, name, token) VALUES (?, ?, ?, ?)");
const QString InsertAction = QStringLiteral("INSERT INTO actions (game, seq, seat, content) VALUES (?, ?, ?, ?)");

// Builds a failure whose damaged flag keeps its default of false, so open() never puts a file
// aside because of one of these.
HostedGamesFailure refusal(const QString& reason) { return {reason}; }

// Qt binds a null string or byte array as NULL: the store keeps an empty one.
QVariant text(const QString& value) { return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value); }
QVariant bytes(const QByteArray& value) { return value.isNull() ? QVariant(QByteArray("")) : QVariant(value); }

// Prepares the statement anew on each call, so one query object can run several statements in
// turn; the values bind to the placeholders in order.
std::optional<HostedGamesFailure> execute(QSqlQuery& query, const QString& statement, const QVariantList& values)
{
    query.prepare(statement);
    for (const QVariant& value : values) query.addBindValue(value);
    if (query.exec()) return std::nullopt;
    return hostedGamesFailure(query.lastError());
}

// The file made empty, readable by its owner only, before SQLite opens it:
// SQLite gives its journal the same permissions.
std::optional<HostedGamesFailure> makeOwnersFile(const QString& path)
{
    // An existing file is left as it is. NewOnly makes the open fail rather than truncate when the
    // file appears between the check and the open.
    if (QFileInfo::exists(path)) return std::nullopt;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return std::nullopt;
    return refusal(QStringLiteral("the file cannot be made: %1").arg(file.errorString()));
}

// The handle is reset before removeDatabase, because Qt expects no QSqlDatabase still to refer to
// a connection it removes.
void disconnect(QSqlDatabase& database)
{
    const QString name = database.connectionName();
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

// A connection to a file checked whole, its tables made when it had none.
std::variant<QSqlDatabase, HostedGamesFailure> connect(const QString& path)
{
    if (auto failure = makeOwnersFile(path)) return *failure;
    // Each opening gets a new name, e.g. "vorbix-hosted-1", then "vorbix-hosted-2", even when an
    // earlier attempt failed.
    QSqlDatabase database =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vorbix-hosted-%1").arg(++serial));
    database.setDatabaseName(path);
    std::optional<HostedGamesFailure> failure;
    if (!database.isValid())
        failure = refusal(QStringLiteral("the SQLite driver of Qt is missing"));
    else if (!database.open())
        failure = hostedGamesFailure(database.lastError());
    // Each step runs only when every step before it succeeded, so the failure kept is the first
    // one.
    if (!failure) failure = prepareHostedGamesTables(database);
    if (!failure) {
        // Reading every game checks the whole file here, at opening, rather than at some later
        // write; the games read are then dropped.
        const auto games = readHostedGames(database);
        if (const auto* unread = std::get_if<HostedGamesFailure>(&games)) failure = *unread;
    }
    if (!failure) return database;
    // On any failure the connection is closed and its name removed before the failure is returned.
    disconnect(database);
    return *failure;
}

// The damaged file beside it under a name of its own, never deleted:
// "vorbix-hosted-damaged-20260101-120000.sqlite". Its journal goes first, so
// that a new file never meets the old one's.
std::optional<QString> keepAside(const QString& path, const QDateTime& now)
{
    const QFileInfo file(path);
    const QString aside = file.dir().filePath(
        QStringLiteral("%1-damaged-%2.%3")
            .arg(file.completeBaseName(), now.toString(QStringLiteral("yyyyMMdd-HHmmss")), file.suffix()));
    // A file already under the aside name, as when two damaged files are found within one second,
    // is never overwritten: nothing is returned instead.
    if (QFile::exists(aside)) return std::nullopt;
    for (const QString& journal : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFile::exists(path + journal) && !QFile::rename(path + journal, aside + journal)) return std::nullopt;
    if (!QFile::rename(path, aside)) return std::nullopt;
    return aside;
}

// The statements of one write: all of them or none.
template <typename Work>
std::optional<HostedGamesFailure> inTransaction(QSqlDatabase& database, Work work)
{
    if (!database.transaction()) return hostedGamesFailure(database.lastError());
    std::optional<HostedGamesFailure> failure;
    {
        QSqlQuery query(database);
        // The query lives in its own scope, so no statement of it is still active when the
        // transaction is committed or rolled back.
        failure = work(query);
    }
    if (!failure && !database.commit()) failure = hostedGamesFailure(database.lastError());
    // A failed commit is rolled back too; the rollback's own result is ignored, and the first
    // failure is the one returned.
    if (failure) database.rollback();
    return failure;
}

struct GameState {
    bool over = false;
    int lastSeq = 0;
};

std::variant<GameState, HostedGamesFailure> stateOf(QSqlQuery& query, const QString& game)
{
    // One row holds the game's finished flag and its highest action number, or 0 when it has no
    // action. The id is bound twice, once for each placeholder.
    query.prepare(QStringLiteral(
        "SELECT finished, (SELECT coalesce(max(seq), 0) FROM actions WHERE game = ?) FROM games WHERE id = ?"));
    query.addBindValue(game);
    query.addBindValue(game);
    if (!query.exec()) return hostedGamesFailure(query.lastError());
    // Without a row, either the read failed or no game has that id.
    if (!query.next()) {
        if (query.lastError().isValid()) return hostedGamesFailure(query.lastError());
        return refusal(QStringLiteral("no game \"%1\" is kept").arg(game));
    }
    const GameState state{query.value(0).toInt() == 1, query.value(1).toInt()};
    // Ends the SELECT before the same query object is prepared for the insert.
    query.finish();
    return state;
}

std::optional<HostedGamesFailure> insertAction(QSqlQuery& query, const QString& game, const StoredAction& action)
{
    return execute(query, InsertAction, {game, action.seq, action.seat, bytes(action.action)});
}

std::optional<HostedGamesFailure> insertGame(QSqlQuery& query, const HostedGame& game)
{
    if (auto failure = execute(query, InsertGame,
                               {game.id, bytes(game.secret), static_cast<qint64>(game.seed), game.wordList,
                                game.sevenTileBonus, game.firstSeat, game.created.toUTC().toString(Qt::ISODateWithMs),
                                game.adjourned ? 1 : 0, game.over ? 1 : 0}))
        return failure;
    // A seat without a token gets no row, so an empty seat is simply absent from the seats table.
    for (int seat : {1, 2}) {
        const auto index = static_cast<std::size_t>(seat - 1);
        if (game.tokens[index].isEmpty()) continue;
        if (auto failure = execute(query, InsertSeat, {game.id, seat, text(game.names[index]), game.tokens[index]}))
            return failure;
    }
    for (std::size_t index = 0; index < game.actions.size(); ++index) {
        const StoredAction& action = game.actions[index];
        // Actions must be numbered 1, 2, 3… in the order of the vector. Numbers 1, 2, 4 are
        // refused at the third action, and the rollback then drops the game and its seats as well.
        if (action.seq != static_cast<int>(index) + 1)
            return refusal(QStringLiteral("action %1 of game \"%2\" is out of order")
                               .arg(QString::number(action.seq), game.id));
        if (auto failure = insertAction(query, game.id, action)) return failure;
    }
    return std::nullopt;
}

// Sets a column of one game, refused when there is no such game.
std::optional<HostedGamesFailure> setFlag(QSqlDatabase& database, const QString& game, const QString& column,
                                          bool value)
{
    // The column name is put into the SQL text itself; each caller in this file passes one of the
    // fixed names "adjourned" and "finished".
    const QString statement = QStringLiteral("UPDATE games SET %1 = ? WHERE id = ?").arg(column);
    return inTransaction(database, [&](QSqlQuery& query) -> std::optional<HostedGamesFailure> {
        if (auto failure = execute(query, statement, {value ? 1 : 0, game})) return failure;
        // An UPDATE that matches no row still succeeds, so a missing game is found by counting the
        // rows it changed.
        if (query.numRowsAffected() == 0) return refusal(QStringLiteral("no game \"%1\" is kept").arg(game));
        return std::nullopt;
    });
}

}  // namespace

HostedGamesFile::HostedGamesFile(QSqlDatabase database, std::optional<QString> aside)
    : database(std::move(database)), aside(std::move(aside))
{
}

HostedGamesFile::~HostedGamesFile() { disconnect(database); }

std::variant<std::unique_ptr<HostedGamesFile>, HostedGamesFailure> HostedGamesFile::open(const QString& path,
                                                                                         const QDateTime& now)
{
    auto first = connect(path);
    if (auto* database = std::get_if<QSqlDatabase>(&first))
        return std::unique_ptr<HostedGamesFile>(new HostedGamesFile(std::move(*database), std::nullopt));
    const HostedGamesFailure damage = std::get<HostedGamesFailure>(first);
    // Only a failure marked damaged leads to keeping the file aside; any other failure is returned
    // with the file left untouched.
    if (!damage.damaged) return damage;
    std::optional<QString> aside = keepAside(path, now);
    // The failure stays marked damaged, and the file stays in place under its own name.
    if (!aside) return HostedGamesFailure{QStringLiteral("%1; the file cannot be kept aside").arg(damage.reason), true};
    // The path is free now, so this connection makes a new empty file with its tables; a failure
    // here is returned as it is.
    auto second = connect(path);
    if (auto* failure = std::get_if<HostedGamesFailure>(&second)) return *failure;
    return std::unique_ptr<HostedGamesFile>(new HostedGamesFile(std::get<QSqlDatabase>(std::move(second)), aside));
}

std::variant<std::vector<HostedGame>, HostedGamesFailure> HostedGamesFile::games() const
{
    return readHostedGames(database);
}

std::optional<HostedGamesFailure> HostedGamesFile::addGame(const HostedGame& game)
{
    // Checked before any transaction starts, so a game without a time of creation writes nothing.
    if (!game.created.isValid()) return refusal(QStringLiteral("game \"%1\" has no time of creation").arg(game.id));
    return inTransaction(database, [&game](QSqlQuery& query) { return insertGame(query, game); });
}

// The file's keys refuse a seat taken twice, of no game, or with no token.
std::optional<HostedGamesFailure> HostedGamesFile::takeSeat(const QString& game, int seat, const QString& name,
                                                            const QByteArray& token)
{
    return inTransaction(database, [&](QSqlQuery& query) {
        return execute(query, InsertSeat, {game, seat, text(name), bytes(token)});
    });
}

std::optional<HostedGamesFailure> HostedGamesFile::appendAction(const QString& game, const StoredAction& action)
{
    return inTransaction(database, [&](QSqlQuery& query) -> std::optional<HostedGamesFailure> {
        // The check and the insert run in one transaction, so both see the same store. With a last
        // number of 4, action 5 is accepted, while 4 or 6 is refused.
        const auto state = stateOf(query, game);
        if (const auto* failure = std::get_if<HostedGamesFailure>(&state)) return *failure;
        const GameState& known = std::get<GameState>(state);
        if (known.over) return refusal(QStringLiteral("game \"%1\" is over").arg(game));
        if (action.seq != known.lastSeq + 1)
            return refusal(QStringLiteral("action %1 of game \"%2\" is not the next one, %3")
                               .arg(QString::number(action.seq), game, QString::number(known.lastSeq + 1)));
        return insertAction(query, game, action);
    });
}

std::optional<HostedGamesFailure> HostedGamesFile::setAdjourned(const QString& game, bool adjourned)
{
    return setFlag(database, game, QStringLiteral("adjourned"), adjourned);
}

std::optional<HostedGamesFailure> HostedGamesFile::setOver(const QString& game)
{
    // Only ever sets the flag: nothing in this file clears a game's finished flag.
    return setFlag(database, game, QStringLiteral("finished"), true);
}

}  // namespace vorbix
