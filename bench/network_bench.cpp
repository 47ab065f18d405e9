// The play round trip over loopback TLS, and the host's memory per game.
//
// The hosting side (its store, its game server and its sockets) runs in a
// thread of its own, as in the program; the players' links run in the main
// thread, where the engine chooses their plays. A round trip is timed from
// the moment a play is sent until both players have the table it made: over
// the turns of one game, then over the turns of 100 games played at once.
// The host's memory is the growth of the process's resident set (VmRSS)
// while those 100 games are made and played, divided by 100; it counts the
// players' side of the links too, and the allocator keeps what it was given,
// so that it is an upper bound.

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "engine/word_graph.h"
#include "honest_player.h"
#include "network/game_link.h"
#include "network/host_server.h"
#include "storage/hosted_games_file.h"
#include "wait_until.h"

using namespace vorbix;
using namespace vorbix::testing;
using namespace std::chrono_literals;

namespace {

constexpr int LoadGames = 100;
constexpr auto LoadBound = 5min;

// The hosting program's side, in a thread of its own.
class HostThread {
public:
    HostThread()
    {
        thread_.start();
        home_.moveToThread(&thread_);
        run([this] { open(); });
    }

    ~HostThread()
    {
        run([this] {
            server_.reset();
            games_.reset();
            store_.reset();
        });
        thread_.quit();
        thread_.wait();
    }

    std::vector<CreatedGame> createGames(int count)
    {
        std::vector<CreatedGame> made;
        run([&] {
            for (int i = 0; i < count; ++i)
                made.push_back(std::get<CreatedGame>(games_->createGame(QStringLiteral("Anne"), 1, 50)));
        });
        return made;
    }

    Invitation invitation(const CreatedGame& game) const
    {
        return {QStringLiteral("127.0.0.1"), port_, game.id, game.secret, certificate_.fingerprint};
    }

    int links()
    {
        int open = 0;
        run([&] { open = static_cast<int>(server_->links().size()); });
        return open;
    }

private:
    template <typename Work>
    void run(Work work)
    {
        QMetaObject::invokeMethod(&home_, work, Qt::BlockingQueuedConnection);
    }

    void open()
    {
        store_ = std::move(std::get<std::unique_ptr<HostedGamesFile>>(
            HostedGamesFile::open(folder_.filePath(HostedGamesFileName), QDateTime::currentDateTime())));
        games_ = std::make_unique<GameServer>(*store_, [this](int choice) { return choice == 1 ? &list_ : nullptr; });
        certificate_ = std::get<HostCertificate>(loadOrMakeHostCertificate(folder_.path()));
        // Every link of the load comes from one address.
        LinkLimits limits;
        limits.linksPerAddress = 4 * LoadGames;
        server_ = std::make_unique<HostServer>(*games_, certificate_, limits);
        if (const auto failure = server_->listen(QHostAddress(QHostAddress::LocalHost)))
            qFatal("%s", qPrintable(*failure));
        port_ = server_->port();
    }

    QThread thread_;
    QObject home_;
    QTemporaryDir folder_;
    WordList list_ = englishList();
    HostCertificate certificate_;
    quint16 port_ = 0;
    std::unique_ptr<HostedGamesFile> store_;
    std::unique_ptr<GameServer> games_;
    std::unique_ptr<HostServer> server_;
};

// One game between two links: each play the engine chooses goes out as soon
// as both players have the table before it, and its round trip is kept.
class Match {
public:
    Match(const Invitation& invitation, const CreatedGame& game, const engine::MoveGenerator& generator,
          std::vector<double>& roundTrips)
        : generator_(generator), roundTrips_(roundTrips)
    {
        seats_[0].link =
            std::make_unique<GameLink>(invitation, QStringLiteral("Anne"), QString::fromLatin1(game.hostToken.toHex()));
        seats_[1].link = std::make_unique<GameLink>(invitation, QStringLiteral("Bert"));
        for (std::size_t seat = 0; seat < 2; ++seat)
            seats_[seat].link->onMessage = [this, seat](const ServerMessage& message) { take(seat, message); };
    }

    void start()
    {
        for (Seat& seat : seats_) seat.link->start();
    }

    bool over() const { return seats_[0].table && seats_[0].table->over; }
    int refusals() const { return refusals_; }

private:
    struct Seat {
        std::unique_ptr<GameLink> link;
        std::optional<Table> table;
    };

    void take(std::size_t seat, const ServerMessage& message)
    {
        if (const auto* table = std::get_if<Table>(&message)) {
            seats_[seat].table = *table;
            advance();
        } else if (std::holds_alternative<Refused>(message) || std::holds_alternative<ErrorMessage>(message)) {
            // Not expected of the engine's plays; a pass keeps the game going.
            ++refusals_;
            if (seats_[seat].table) seats_[seat].link->send(PassMessage{seats_[seat].table->seq});
        }
    }

    void advance()
    {
        const std::optional<Table>& first = seats_[0].table;
        const std::optional<Table>& second = seats_[1].table;
        if (!first || !second || first->seq != second->seq || first->names[1].isEmpty()) return;
        if (waiting_) {
            if (first->seq <= sentSeq_) return;
            roundTrips_.push_back(static_cast<double>(clock_.nsecsElapsed()) / 1e6);
            waiting_ = false;
        }
        if (first->over) return;
        Seat& mover = seats_[static_cast<std::size_t>(first->toMove - 1)];
        const ClientMessage play = honestAction(generator_, *mover.table);
        sentSeq_ = first->seq;
        clock_.start();
        waiting_ = mover.link->send(play);
    }

    const engine::MoveGenerator& generator_;
    std::vector<double>& roundTrips_;
    std::array<Seat, 2> seats_;
    QElapsedTimer clock_;
    int sentSeq_ = -1;
    bool waiting_ = false;
    int refusals_ = 0;
};

// Plays the games at once; false when they did not end within the bound.
bool playAll(HostThread& host, const engine::MoveGenerator& generator, int count, std::vector<double>& roundTrips,
             std::vector<std::unique_ptr<Match>>& matches)
{
    for (const CreatedGame& game : host.createGames(count))
        matches.push_back(std::make_unique<Match>(host.invitation(game), game, generator, roundTrips));
    for (auto& match : matches) match->start();
    return waitUntil(
        [&] { return std::all_of(matches.begin(), matches.end(), [](const auto& m) { return m->over(); }); },
        LoadBound);
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

void printRoundTrips(const char* what, const std::vector<double>& roundTrips)
{
    std::printf("  %s, %zu turns: median %.2f ms, 99th percentile %.2f ms\n", what, roundTrips.size(),
                percentile(roundTrips, 0.5), percentile(roundTrips, 0.99));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const WordList list = englishList();
    const engine::WordGraph graph = engine::WordGraph::fromWordList(list);
    const engine::MoveGenerator generator(graph);
    HostThread host;

    std::printf("Play round trip over loopback TLS (a play sent until both players have its table)\n");
    std::vector<double> alone;
    {
        std::vector<std::unique_ptr<Match>> matches;
        if (!playAll(host, generator, 1, alone, matches)) qFatal("the game did not end");
    }
    printRoundTrips("one game", alone);
    waitUntil([&] { return host.links() == 0; });

    const long before = residentKiB();
    std::vector<double> loaded;
    std::vector<std::unique_ptr<Match>> matches;
    QElapsedTimer wall;
    wall.start();
    if (!playAll(host, generator, LoadGames, loaded, matches)) qFatal("the games did not end");
    const double seconds = static_cast<double>(wall.elapsed()) / 1000;
    const long played = residentKiB();
    int refusals = 0;
    for (const auto& match : matches) refusals += match->refusals();

    printRoundTrips("100 games at once", loaded);
    std::printf("  the 100 games took %.1f s, %d plays refused\n", seconds, refusals);
    std::printf(
        "Resident memory per game, both links open: %.1f KiB\n"
        "  (VmRSS growth over 100 games made and played, divided by 100)\n",
        static_cast<double>(played - before) / LoadGames);
    return 0;
}
