#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QThread>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>

#include "network/protocol_error.h"
#include "network/protocol_reader.h"
#include "server_fixture.h"

// A hosting server killed at any moment and started again from its store
// loses no turn it told its players of and applies none twice.
namespace vorbix::testing {
namespace {

constexpr int MostRounds = 40;

// What the parent knows of the game between two kills.
struct Seats {
    QString game;
    std::array<QString, 2> tokens;
    // The last action sent, by which link: a client sends it again when the link comes back.
    LinkId lastLink = 0;
    QByteArray lastSent;
};

void tell(int pipe, const QByteArray& line)
{
    const QByteArray whole = line + '\n';
    if (write(pipe, whole.constData(), static_cast<std::size_t>(whole.size())) != whole.size()) _exit(3);
}

bool delivered(const ServerFixture& f, LinkId link, std::size_t before)
{
    const auto& messages = f.received.at(link);
    for (std::size_t i = before; i < messages.size(); ++i)
        if (std::holds_alternative<TurnMessage>(messages[i])) return true;
    return false;
}

// The server's process: it seats both players (or resumes them), sends the
// action left in flight again, then plays on, telling the parent of each
// action sent and of each turn told, until it is killed or the game ends.
[[noreturn]] void serve(const QString& folder, Seats seats, int pipe)
{
    ServerFixture f(folder);
    if (seats.game.isEmpty()) {
        const CreatedGame game = f.startGame();
        const QString friendToken = std::get<Welcome>(f.received[2].front()).token;
        tell(pipe, "game " + game.id.toLatin1() + ' ' + game.hostToken.toHex() + ' ' + friendToken.toLatin1());
    } else {
        if (!f.server->restore().isEmpty()) _exit(4);
        for (LinkId link : {1, 2})
            f.send(link, ClientMessage{Resume{seats.game, seats.tokens[static_cast<std::size_t>(link - 1)]}});
        if (!seats.lastSent.isEmpty()) {
            const std::size_t before = f.received[seats.lastLink].size();
            f.sendBytes(seats.lastLink, seats.lastSent);
            tell(pipe, delivered(f, seats.lastLink, before) ? "again accepted" : "again refused");
        }
    }
    while (!f.tables[1].over) {
        const LinkId mover = f.tables[1].toMove;
        const QByteArray bytes = writeMessage(f.honestAction(mover));
        tell(pipe, "sent " + QByteArray::number(mover) + ' ' + bytes.toBase64());
        const std::size_t before = f.received[mover].size();
        f.sendBytes(mover, bytes);
        if (!delivered(f, mover, before)) _exit(5);
        tell(pipe, "told " + QByteArray::number(f.tables[1].seq));
    }
    tell(pipe, "over");
    _exit(0);
}

// The count of turns the game had accepted when the action was sent.
int seqOf(const QByteArray& action)
{
    return std::visit(
        [](const auto& message) {
            if constexpr (requires { message.seq; })
                return message.seq;
            else
                return -1;
        },
        std::get<ClientMessage>(readClientMessage(action)));
}

// The actions the store holds, read after the server was killed.
int storedActions(const QString& folder, const QString& game)
{
    ServerFixture f(folder);
    EXPECT_TRUE(f.server->restore().isEmpty());
    const ServedGame* served = f.server->game(game);
    if (!served) return -1;
    EXPECT_EQ(tilesOf(served->tableFor(1, {})), TileCount);
    return served->accepted();
}

TEST(ServerKill, EveryToldTurnSurvivesAKillAndNoneIsAppliedTwice)
{
    const QTemporaryDir folder;
    Seats seats;
    int told = 0;
    int stored = 0;
    bool over = false;
    for (int round = 0; round < MostRounds && !over; ++round) {
        int pipes[2];
        ASSERT_EQ(pipe(pipes), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipes[0]);
            serve(folder.path(), seats, pipes[1]);
        }
        close(pipes[1]);
        std::FILE* lines = fdopen(pipes[0], "r");
        const int storedBefore = stored;
        const int lastSeq = seats.lastSent.isEmpty() ? -1 : seqOf(seats.lastSent);
        // Killed after a few turns told, at a moment of its own.
        const int toldThisRound = static_cast<int>(QRandomGenerator::global()->bounded(1, 4));
        int toldNow = 0;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, lines)) {
            const QList<QByteArray> words = QByteArray(buffer).trimmed().split(' ');
            if (words[0] == "game") {
                seats.game = QString::fromLatin1(words[1]);
                seats.tokens = {QString::fromLatin1(words[2]), QString::fromLatin1(words[3])};
            } else if (words[0] == "again") {
                // Sent again after the kill: taken only if the store did not hold it.
                EXPECT_EQ(words[1] == "accepted", storedBefore == lastSeq) << "round " << round;
            } else if (words[0] == "sent") {
                seats.lastLink = words[1].toInt();
                seats.lastSent = QByteArray::fromBase64(words[2]);
            } else if (words[0] == "told") {
                told = words[1].toInt();
                if (++toldNow == toldThisRound) {
                    QThread::usleep(QRandomGenerator::global()->bounded(2000));
                    kill(child, SIGKILL);
                }
            } else if (words[0] == "over") {
                over = true;
            }
        }
        std::fclose(lines);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "round " << round;
        stored = storedActions(folder.path(), seats.game);
        EXPECT_GE(stored, told) << "a turn told was lost, round " << round;
        EXPECT_LE(stored, told + 1) << "round " << round;
    }
}

}  // namespace
}  // namespace vorbix::testing
