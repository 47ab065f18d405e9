/*
 * Drives a Host fixture over real WebSocket links. HostedGame starts the host on the IPv4 or the
 * IPv6 loopback with a move generator built from the English list; its tests seat two players,
 * play with honest moves, then restart or stop the host and compare the tables its store gives
 * back. The HostServer tests use RawGuest sockets that send protocol messages directly and count
 * the pongs and error codes they hear, checking the limits on links per address, messages per
 * second, silence and message size.
 */
#include <gtest/gtest.h>

#include "engine/word_graph.h"
#include "host_fixture.h"
#include "network/protocol_error.h"

// The host's sockets around its game server, on the loopback addresses: a
// whole game between two players' links, a host that stops and starts again
// from its store, and the limits a link is held to.
namespace vorbix::testing {
namespace {

// The host is a member built from the parameter, so by SetUp its listen result is already known.
class HostedGame : public ::testing::TestWithParam<QHostAddress::SpecialAddress> {
protected:
    void SetUp() override
    {
        // A host that failed to listen is skipped only on IPv6, where the machine may lack that
        // loopback; on IPv4 it fails the test.
        if (!host.failure) return;
        if (GetParam() == QHostAddress::LocalHostIPv6)
            GTEST_SKIP() << "this machine has no IPv6 loopback: " << host.failure->toStdString();
        FAIL() << host.failure->toStdString();
    }

    Host host{QHostAddress(GetParam())};
    WordList list = englishList();
    // Members are built in declaration order, so list exists before the graph is made from it and
    // the graph before generator takes it.
    engine::WordGraph graph = engine::WordGraph::fromWordList(list);
    engine::MoveGenerator generator{graph};
};

TEST_P(HostedGame, TwoLinksPlayAWholeGameThatTheStoreKeeps)
{
    TwoPlayers players(host);
    ASSERT_TRUE(players.sit());
    int turns = 0;
    // At most 200 turns are played; a game still going after them fails the assertion that
    // follows.
    while (!players.anne.table->over && turns++ < 200) {
        ASSERT_TRUE(players.playOne(generator)) << "turn " << turns;
        // Each play advances seq by exactly one, so after the n-th turn both tables show seq n.
        ASSERT_EQ(players.anne.table->seq, turns);
        // Racks differ between seats, so they are cleared before the two tables are compared.
        ASSERT_EQ(withoutRack(*players.anne.table), withoutRack(*players.bert.table));
    }
    ASSERT_TRUE(players.anne.table->over);
    EXPECT_NE(players.anne.table->endReason, 0);

    // restart listens again on the same port after reopening the store and rebuilding the games
    // from it.
    host.restart();
    ASSERT_TRUE(host.restoreFailures.isEmpty()) << host.restoreFailures.join(QStringLiteral("; ")).toStdString();
    const ServedGame* kept = host.games->game(players.game.id);
    ASSERT_NE(kept, nullptr);
    // The players' last connection flags are passed in, so the comparison covers only the state
    // the store kept.
    EXPECT_EQ(kept->tableFor(1, players.anne.table->connected), *players.anne.table);
    EXPECT_EQ(kept->tableFor(2, players.bert.table->connected), *players.bert.table);
}

// The players' links come back by themselves to the host started again on
// its port, and the game goes on from its store.
TEST_P(HostedGame, PlayersResumeWhenTheHostStartsAgain)
{
    TwoPlayers players(host);
    ASSERT_TRUE(players.sit());
    ASSERT_TRUE(players.playOne(generator));
    const Table anne = *players.anne.table;
    const Table bert = *players.bert.table;
    // The port is read before stop, which destroys the server that holds it.
    const quint16 port = host.server->port();

    host.stop();
    ASSERT_TRUE(waitUntil([&] {
        return players.anne.link.state() != LinkState::Connected && players.bert.link.state() != LinkState::Connected;
    }));
    EXPECT_GE(players.anne.count(LinkState::Dropped), 1);
    // The tables are cleared so the wait below is met only by tables sent after the links come
    // back.
    players.anne.table.reset();
    players.bert.table.reset();
    host.start(port);
    ASSERT_FALSE(host.failure) << host.failure->toStdString();
    // Being seated alone could be met before the other seat is back; matching the earlier
    // connection flags means both links have returned.
    ASSERT_TRUE(waitUntil([&] {
        return players.anne.seated() && players.bert.seated() && players.anne.table->connected == anne.connected &&
               players.bert.table->connected == bert.connected;
    }));
    EXPECT_EQ(*players.anne.table, anne);
    EXPECT_EQ(*players.bert.table, bert);
    // A further play shows that the restored game still takes moves.
    EXPECT_TRUE(players.playOne(generator));
}

// The name generator gives the two instances the suffixes Ipv4 and Ipv6.
INSTANTIATE_TEST_SUITE_P(Loopback, HostedGame, ::testing::Values(QHostAddress::LocalHost, QHostAddress::LocalHostIPv6),
                         [](const auto& address) {
                             return address.param == QHostAddress::LocalHost ? "Ipv4" : "Ipv6";
                         });

TEST(HostServer, ALinkPastEightFromOneAddressIsRefusedAndClosed)
{
    Host host;
    std::vector<std::unique_ptr<RawGuest>> guests;
    // Each of the eight links is proven live by one pong before the ninth tries.
    for (int i = 0; i < 8; ++i) {
        guests.push_back(std::make_unique<RawGuest>());
        ASSERT_TRUE(guests.back()->open(host)) << i;
        guests.back()->send(Ping{});
    }
    ASSERT_TRUE(waitUntil(
        [&] { return std::all_of(guests.begin(), guests.end(), [](const auto& g) { return g->pongs() == 1; }); }));

    RawGuest ninth;
    // The result of open is not asserted, since the ninth may be closed as soon as it connects;
    // one TooManyConnections error and the close show the refusal.
    ninth.open(host);
    ASSERT_TRUE(waitUntil([&] { return ninth.closed(); }));
    EXPECT_EQ(ninth.errors(ProtocolCode::TooManyConnections), 1);
    EXPECT_EQ(host.server->links().size(), 8u);

    // A link that ends makes room for another.
    guests.front()->socket.close();
    // Waiting for the host's count to fall to 7 keeps the tenth from racing the close of the
    // first.
    ASSERT_TRUE(waitUntil([&] { return host.server->links().size() == 7; }));
    RawGuest tenth;
    ASSERT_TRUE(tenth.open(host));
    tenth.send(Ping{});
    EXPECT_TRUE(waitUntil([&] { return tenth.pongs() == 1; }));
}

TEST(HostServer, MessagesPastTwentyASecondAreRefusedAndTheLinkStays)
{
    Host host;
    RawGuest guest;
    ASSERT_TRUE(guest.open(host));
    // Thirty pings sent at once fall within one second: 20 get pongs and 10 get TooManyMessages
    // errors, so all 30 are answered and the link stays open.
    for (int i = 0; i < 30; ++i) guest.send(Ping{});
    ASSERT_TRUE(waitUntil([&] { return guest.heard.size() == 30; }));
    EXPECT_EQ(guest.pongs(), 20);
    EXPECT_EQ(guest.errors(ProtocolCode::TooManyMessages), 10);
    EXPECT_FALSE(guest.closed());
}

// A guest that falls silent is closed and the other seat told, while the
// host's player, who pings, keeps his link.
TEST(HostServer, ASilentLinkIsClosedAndItsSeatShownGone)
{
    // The host closes a link that sends nothing for a second; Anne's link pings every 100 ms, well
    // inside that.
    LinkLimits limits;
    limits.silence = 1s;
    Host host(QHostAddress(QHostAddress::LocalHost), limits);
    const CreatedGame game = host.createGame();
    LinkLimits pinging = quickRetries();
    pinging.pingEvery = 100ms;
    Player anne(host.invitation(game), QStringLiteral("Anne"), hex(game.hostToken), pinging);
    anne.link.start();
    ASSERT_TRUE(waitUntil([&] { return anne.link.state() == LinkState::Connected; }));

    RawGuest bert;
    ASSERT_TRUE(bert.open(host));
    // Bert sends this one Hello and then nothing, so he falls silent once seated.
    bert.send(Hello{game.id, hex(game.secret), QStringLiteral("Bert")});
    ASSERT_TRUE(waitUntil([&] { return anne.table && anne.table->connected[1]; }));
    ASSERT_TRUE(waitUntil([&] { return bert.closed(); }));
    // Peer{2, false} is what tells Anne that seat 2 has gone.
    EXPECT_TRUE(waitUntil([&] { return anne.told(Peer{2, false}); }));
    EXPECT_EQ(anne.count(LinkState::Dropped), 0);
    EXPECT_TRUE(host.logged(QStringLiteral("silent")));
}

TEST(HostServer, AMessageLargerThanTheLimitIsRefusedAndItsLinkClosed)
{
    Host host;
    // 1 << 20 spaces, 1 MiB of text, which every text case expects to be refused.
    const QString mebibyte(1 << 20, QLatin1Char(' '));
    const struct {
        const char* name;
        quint64 frameBytes;
        bool binary;
        // Else the socket refuses the frame from its header, before reading it.
        bool answered;
    } cases[] = {
        {"1 MiB in frames of 16 KiB", 16 * 1024, false, true},
        {"1 MiB in one frame", 1 << 20, false, false},
        {"a binary message", 1024, true, true},
    };
    for (const auto& c : cases) {
        RawGuest guest;
        ASSERT_TRUE(guest.open(host)) << c.name;
        // The message is cut into frames of this many bytes: 1 MiB over 16 KiB gives 64 frames.
        guest.socket.setOutgoingFrameSize(c.frameBytes);
        if (c.binary)
            guest.socket.sendBinaryMessage(QByteArray(100, 'x'));
        else
            guest.socket.sendTextMessage(mebibyte);
        ASSERT_TRUE(waitUntil([&] { return guest.closed(); })) << c.name;
        if (c.answered)
            EXPECT_EQ(guest.errors(ProtocolCode::TooLarge), 1) << c.name;
        else
            EXPECT_EQ(guest.socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData) << c.name;
    }
    // Each refused link must be gone from the host's list once all cases have run.
    EXPECT_TRUE(waitUntil([&] { return host.server->links().empty(); }));
}

}  // namespace
}  // namespace vorbix::testing
