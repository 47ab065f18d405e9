/*
 * Checks the hosted games store on a file in a fresh temporary folder: games, seats, actions and
 * flags come back in order, also after reopening; refused writes leave the store as it was; a
 * damaged file is moved aside and a new store starts; a path that cannot be opened is left alone;
 * the file and its journal are owner-only; and acknowledged actions outlive a SIGKILL. The helpers
 * unwrap the variants returned by open and games into a value or a non-fatal failure, so each test
 * is a run of writes checked against the games it expects. Each write returns an optional failure
 * that is empty on success, hence the EXPECT_FALSE around each one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/hosted_games_file.h"

using namespace vorbix;

namespace {

// Every open gets this fixed clock; newGame dates its games a minute before it, and the name a
// damaged file is kept under is built from it, which lets the test predict that name.
const QDateTime Now(QDate(2026, 3, 1), QTime(20, 15, 30));

// Members are built in declaration order, so path is taken inside folder only once the folder
// exists; the folder and all in it go away with the Store.
struct Store {
    QTemporaryDir folder;
    QString path = folder.filePath(HostedGamesFileName);

    std::unique_ptr<HostedGamesFile> open() const
    {
        // A failed open is logged as a non-fatal failure and gives nullptr, so callers still need
        // ASSERT_TRUE on the result.
        auto opened = HostedGamesFile::open(path, Now);
        if (auto* failure = std::get_if<HostedGamesFailure>(&opened)) {
            ADD_FAILURE() << failure->reason.toStdString();
            return nullptr;
        }
        // The pointer is moved out, since a unique_ptr cannot be copied from the variant.
        return std::move(std::get<std::unique_ptr<HostedGamesFile>>(opened));
    }
};

std::vector<HostedGame> gamesIn(const HostedGamesFile& file)
{
    auto read = file.games();
    // A failed read is logged and gives an empty vector, so it also shows as a mismatch in the
    // caller's comparison.
    if (auto* failure = std::get_if<HostedGamesFailure>(&read)) ADD_FAILURE() << failure->reason.toStdString();
    auto* games = std::get_if<std::vector<HostedGame>>(&read);
    return games ? *games : std::vector<HostedGame>{};
}

StoredAction actionNumber(int seq)
{
    // The second value alternates with seq: 1 gives 1, 2 gives 2, 3 gives 1. The payload ends in a
    // zero byte and a 0xff byte, given with an explicit length of 3 so the zero is not read as the
    // end, which shows payloads come back byte for byte.
    return {seq, 2 - seq % 2, QByteArray("{\"play\":") + QByteArray::number(seq) + QByteArray("}\0\xff", 3)};
}

// A game with its host seated and no action yet.
HostedGame newGame(const QString& id)
{
    HostedGame game;
    game.id = id;
    // The explicit length 8 keeps the six bytes after the zero byte; the seed has its top bit set,
    // so the whole 64-bit unsigned value must survive storage.
    game.secret = QByteArray("\x01\x00secret", 8);
    game.seed = 0xfedcba9876543210u;
    game.wordList = 2;
    game.sevenTileBonus = 35;
    game.firstSeat = 2;
    game.created = Now.addSecs(-60);
    game.names[0] = QStringLiteral("Zoë");
    game.tokens[0] = QByteArray("token-of-the-host");
    return game;
}

// Runs statements on the file through a connection of the test's own.
void runOn(const QString& path, const QStringList& statements)
{
    // A named connection keeps clear of the store's own; the inner block destroys the handle and
    // the query before removeDatabase is called. On a path with no file yet, opening makes a new
    // SQLite database there.
    const QString name = QStringLiteral("hosted-games-test");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        for (const QString& statement : statements)
            EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

int modeOf(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) return -1;
    // Only the permission bits are kept, so 0600 compares directly; the -1 for a failed stat never
    // equals a mode.
    return static_cast<int>(status.st_mode & 0777);
}

}  // namespace

TEST(HostedGames, GamesSeatsAndActionsComeBackInOrder)
{
    Store store;
    std::vector<HostedGame> expected{newGame(QStringLiteral("first")), newGame(QStringLiteral("second"))};
    // The second game differs in every optional field: a zero seed, another first seat, a guest
    // seated and two actions already present when it is added.
    expected[1].seed = 0;
    expected[1].firstSeat = 1;
    expected[1].names[1] = QStringLiteral("Guest");
    expected[1].tokens[1] = QByteArray("token-of-the-guest");
    expected[1].actions = {actionNumber(1), actionNumber(2)};
    {
        auto file = store.open();
        ASSERT_TRUE(file);
        EXPECT_FALSE(file->keptAside());
        EXPECT_TRUE(gamesIn(*file).empty());
        for (const HostedGame& game : expected) EXPECT_FALSE(file->addGame(game));

        // Seat 2 fills index 1 of names and tokens.
        EXPECT_FALSE(file->takeSeat(QStringLiteral("first"), 2, QStringLiteral("Ana"), QByteArray("t2")));
        expected[0].names[1] = QStringLiteral("Ana");
        expected[0].tokens[1] = QByteArray("t2");
        for (int seq = 1; seq <= 3; ++seq) {
            EXPECT_FALSE(file->appendAction(QStringLiteral("first"), actionNumber(seq)));
            expected[0].actions.push_back(actionNumber(seq));
        }
        // Numbering is per game: the second already holds 1 and 2, so 3 is its next.
        EXPECT_FALSE(file->appendAction(QStringLiteral("second"), actionNumber(3)));
        expected[1].actions.push_back(actionNumber(3));
        EXPECT_FALSE(file->setAdjourned(QStringLiteral("first"), true));
        expected[0].adjourned = true;
        EXPECT_FALSE(file->setAdjourned(QStringLiteral("second"), true));
        // The later call wins, so the second game ends up not adjourned.
        EXPECT_FALSE(file->setAdjourned(QStringLiteral("second"), false));
        EXPECT_FALSE(file->setOver(QStringLiteral("second")));
        expected[1].over = true;
        EXPECT_EQ(gamesIn(*file), expected);
    }
    // The first file was destroyed at the end of the block, so this reads only what reached the
    // disk.
    auto reopened = store.open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(gamesIn(*reopened), expected);
}

// Each write out of turn is refused whole: the store is as it was.
TEST(HostedGames, AWriteOutOfTurnIsRefusedAndChangesNothing)
{
    const QString first = QStringLiteral("first");
    const QString over = QStringLiteral("over");
    const QString none = QStringLiteral("none");
    HostedGame unordered = newGame(QStringLiteral("unordered"));
    unordered.actions = {actionNumber(1), actionNumber(3)};
    HostedGame undated = newGame(QStringLiteral("undated"));
    undated.created = QDateTime();
    HostedGame emptyId = newGame(QString());
    const struct {
        const char* what;
        std::function<std::optional<HostedGamesFailure>(HostedGamesFile&)> write;
    } cases[] = {
        {"an action again", [&](auto& file) { return file.appendAction(first, actionNumber(2)); }},
        {"an action skipped", [&](auto& file) { return file.appendAction(first, actionNumber(4)); }},
        {"an action numbered 0", [&](auto& file) { return file.appendAction(first, actionNumber(0)); }},
        {"an action of seat 3", [&](auto& file) { return file.appendAction(first, {3, 3, "{}"}); }},
        {"an action of no game", [&](auto& file) { return file.appendAction(none, actionNumber(1)); }},
        {"an action after the end", [&](auto& file) { return file.appendAction(over, actionNumber(1)); }},
        {"a seat taken again", [&](auto& file) { return file.takeSeat(first, 1, QStringLiteral("B"), "other"); }},
        {"seat 3", [&](auto& file) { return file.takeSeat(first, 3, QStringLiteral("B"), "other"); }},
        {"a seat without token", [&](auto& file) { return file.takeSeat(first, 2, QStringLiteral("B"), {}); }},
        {"a seat of no game", [&](auto& file) { return file.takeSeat(none, 2, QStringLiteral("B"), "other"); }},
        {"a game again", [&](auto& file) { return file.addGame(newGame(first)); }},
        {"a game with its actions out of order", [&](auto& file) { return file.addGame(unordered); }},
        {"a game without its time", [&](auto& file) { return file.addGame(undated); }},
        {"a game without a name", [&](auto& file) { return file.addGame(emptyId); }},
        {"no game adjourned", [&](auto& file) { return file.setAdjourned(none, true); }},
        {"no game over", [&](auto& file) { return file.setOver(none); }},
    };
    // After this setup first holds actions 1 and 2 with its host in seat 1 and seat 2 free, and
    // over is ended; each case breaks one of these facts.
    Store store;
    auto file = store.open();
    ASSERT_TRUE(file);
    ASSERT_FALSE(file->addGame(newGame(first)));
    ASSERT_FALSE(file->addGame(newGame(over)));
    ASSERT_FALSE(file->setOver(over));
    for (int seq = 1; seq <= 2; ++seq) ASSERT_FALSE(file->appendAction(first, actionNumber(seq)));
    // One snapshot serves every case, so a refusal that changed anything fails its own case and
    // all after it.
    const std::vector<HostedGame> before = gamesIn(*file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<HostedGamesFailure> refused = c.write(*file);
        ASSERT_TRUE(refused);
        EXPECT_FALSE(refused->damaged) << refused->reason.toStdString();
        EXPECT_EQ(gamesIn(*file), before);
    }
    // Had any refusal used up a number, 3 would no longer be next.
    EXPECT_FALSE(file->appendAction(first, actionNumber(3))) << "the next action is still taken";
}

TEST(HostedGames, ADamagedFileIsKeptAsideAndANewStoreStarts)
{
    // A file the store wrote first holds a game and two actions.
    const struct {
        // written makes the store first write a game with two actions; bytes then replace the file
        // whole; statements run after that through runOn.
        const char* what;
        bool written;
        QByteArray bytes;
        QStringList statements;
    } cases[] = {
        {"bytes of no database", false, QByteArray(4096, '\x5a'), {}},
        {"a few bytes", false, QByteArray("vorbix"), {}},
        {"another layout", false, {}, {QStringLiteral("PRAGMA user_version = 9")}},
        {"tables of another kind", false, {}, {QStringLiteral("CREATE TABLE games (name TEXT)")}},
        {"a game not ours", true, {}, {QStringLiteral("UPDATE games SET created = 'yesterday'")}},
        {"a missing action", true, {}, {QStringLiteral("DELETE FROM actions WHERE seq = 1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Store store;
        if (c.written) {
            auto file = store.open();
            ASSERT_TRUE(file);
            ASSERT_FALSE(file->addGame(newGame(QStringLiteral("g"))));
            for (int seq = 1; seq <= 2; ++seq) ASSERT_FALSE(file->appendAction(QStringLiteral("g"), actionNumber(seq)));
        }
        if (!c.bytes.isEmpty()) {
            QFile file(store.path);
            // WriteOnly truncates, so the file holds exactly these bytes.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.bytes) == c.bytes.size());
        }
        if (!c.statements.isEmpty()) runOn(store.path, c.statements);

        auto file = store.open();
        ASSERT_TRUE(file);
        // Kept beside the store in the same folder, under a name built from the clock passed to
        // open.
        const QString aside = store.folder.filePath(QStringLiteral("vorbix-hosted-damaged-20260301-201530.sqlite"));
        EXPECT_EQ(file->keptAside(), aside);
        ASSERT_TRUE(QFile::exists(aside));
        if (!c.bytes.isEmpty()) {
            QFile kept(aside);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), c.bytes);
        }
        EXPECT_TRUE(gamesIn(*file).empty());
        EXPECT_FALSE(file->addGame(newGame(QStringLiteral("new"))));
        file.reset();
        auto reopened = store.open();
        ASSERT_TRUE(reopened);
        // The new file is sound, so nothing is put aside again, and it holds only the game added
        // after the damage.
        EXPECT_FALSE(reopened->keptAside());
        EXPECT_EQ(gamesIn(*reopened).size(), 1u);
    }
}

// A file that cannot be opened at all is said and left as it is.
TEST(HostedGames, AFileThatCannotBeOpenedIsLeftAsItIs)
{
    Store store;
    // A directory sits where the file should be; the second path has no parent folder.
    ASSERT_TRUE(QDir(store.folder.path()).mkdir(HostedGamesFileName));
    const QString paths[] = {store.path, store.folder.filePath(QStringLiteral("missing/") + HostedGamesFileName)};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        auto opened = HostedGamesFile::open(path, Now);
        const auto* failure = std::get_if<HostedGamesFailure>(&opened);
        ASSERT_TRUE(failure);
        // Not counted as damage, so nothing was moved aside.
        EXPECT_FALSE(failure->damaged) << failure->reason.toStdString();
    }
    // Only the directory remains: neither an aside file nor a new store was made.
    EXPECT_EQ(QDir(store.folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{HostedGamesFileName});
}

// The file holds the games' secrets and the players' tokens, whatever the umask.
TEST(HostedGames, TheFileAndItsJournalAreTheOwnersOnly)
{
    Store store;
    // With umask 0 the mask removes no bits, so owner-only modes must come from the store itself;
    // the old mask is put back straight after open.
    const mode_t previous = umask(0);
    auto file = store.open();
    umask(previous);
    ASSERT_TRUE(file);
    // A write comes first, so the -wal journal beside the file is there to check.
    ASSERT_FALSE(file->addGame(newGame(QStringLiteral("g"))));
    EXPECT_EQ(modeOf(store.path), 0600);
    EXPECT_EQ(modeOf(store.path + QStringLiteral("-wal")), 0600);
}

namespace {

// Bounds the child's writes, so it ends by itself if it is never killed; the parent kills it after
// 40.
constexpr int MaxActions = 2000;

// Adds a game and its actions one after the other, telling each one's number
// on the pipe once its write returned; ends with the process.
[[noreturn]] void appendUntilKilled(const QString& path, int pipe)
{
    // Stays 1 unless the open and the added game both succeed; the loop stops at the first failed
    // write or pipe write.
    int status = 1;
    {
        auto opened = HostedGamesFile::open(path, Now);
        auto* file = std::get_if<std::unique_ptr<HostedGamesFile>>(&opened);
        if (file && !(*file)->addGame(newGame(QStringLiteral("g")))) {
            status = 0;
            for (int seq = 1; seq <= MaxActions && status == 0; ++seq) {
                if ((*file)->appendAction(QStringLiteral("g"), actionNumber(seq))) status = 1;
                else if (write(pipe, &seq, sizeof seq) != sizeof seq) status = 1;
            }
        }
    }
    // _exit leaves the forked child without running exit handlers or the test framework's
    // teardown; the block above has already closed the store.
    _exit(status);
}

bool readNumber(int pipe, int& number)
{
    // False at end of file, once the child's write end is closed, or on a short read.
    return read(pipe, &number, sizeof number) == static_cast<ssize_t>(sizeof number);
}

}  // namespace

// A server killed while it writes finds at its start every action whose write
// returned, in order, none twice; the one under way may be there or not.
TEST(HostedGames, EveryActionWrittenOutlivesAKill)
{
    Store store;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ends[0]);
        appendUntilKilled(store.path, ends[1]);
    }
    // Closing the parent's write end lets reads reach end of file once the child dies.
    close(ends[1]);
    int acknowledged = 0;
    int seq = 0;
    // Numbers must arrive as 1, 2, 3 with none missing or repeated.
    while (acknowledged < 40 && readNumber(ends[0], seq)) {
        EXPECT_EQ(seq, acknowledged + 1);
        acknowledged = seq;
    }
    kill(child, SIGKILL);
    int status = 0;
    // Waiting first means the pipe holds all the child ever wrote, so the loop below stops at end
    // of file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // What the child told before it died.
    while (readNumber(ends[0], seq)) acknowledged = seq;
    close(ends[0]);
    ASSERT_GE(acknowledged, 40) << "the child stopped by itself";
    // Exit 0 is allowed for a child that wrote all MaxActions before the kill.
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));

    auto file = store.open();
    ASSERT_TRUE(file);
    std::vector<HostedGame> games = gamesIn(*file);
    ASSERT_EQ(games.size(), 1u);
    const std::vector<StoredAction>& actions = games.front().actions;
    // At least every acknowledged action and at most one more, the one under way at the kill.
    ASSERT_GE(static_cast<int>(actions.size()), acknowledged);
    ASSERT_LE(static_cast<int>(actions.size()), acknowledged + 1);
    for (std::size_t index = 0; index < actions.size(); ++index)
        EXPECT_EQ(actions[index], actionNumber(static_cast<int>(index) + 1));
    // After the kill the store still takes the next number.
    EXPECT_FALSE(file->appendAction(QStringLiteral("g"), actionNumber(static_cast<int>(actions.size()) + 1)));
}
