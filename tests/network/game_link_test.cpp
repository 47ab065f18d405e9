/*
 * Tests a player's link against a live host and against a scripted one. The Host, Player and
 * TwoPlayers fixtures make real connections, waitUntil polls until a condition holds, and each
 * Player records the link states it went through with their reasons, the messages it got and the
 * last table. LinkCut cuts a seated player at either end and checks that the game goes on where it
 * was; other tests cover refusals, a taken name, unreadable messages, a silent host and leaving.
 * ScriptedHost is a TLS websocket server that answers the first message of each link with fixed
 * lines and records those first messages.
 */
#include <QWebSocketServer>

#include <gtest/gtest.h>

#include "engine/word_graph.h"
#include "host_fixture.h"
#include "network/protocol_error.h"

// A player's link: it comes back by itself after a cut at either end and
// takes up the game where it was; it stops for good when it is turned away;
// it leaves aside what it cannot read and counts a silent host as lost.
namespace vorbix::testing {
namespace {

// Which end closes the connection in LinkCut.
enum class CutEnd { Player, Host };

// gtest uses PrintTo to show the parameter in failure messages.
void PrintTo(CutEnd end, std::ostream* out) { *out << (end == CutEnd::Player ? "the player's end" : "the host's end"); }

// Members are built in declaration order, which this order relies on: graph needs list, and
// generator needs graph.
class LinkCut : public ::testing::TestWithParam<CutEnd> {
protected:
    Host host;
    WordList list = englishList();
    engine::WordGraph graph = engine::WordGraph::fromWordList(list);
    engine::MoveGenerator generator{graph};
};

TEST_P(LinkCut, ThePlayerComesBackByHimselfAndTheGameGoesOnWhereItWas)
{
    TwoPlayers players(host);
    ASSERT_TRUE(players.sit());
    ASSERT_TRUE(players.playOne(generator));
    // The player to move is the one cut, so the action computed before the cut is still due from
    // him once he is back.
    Player& cut = players.mover();
    Player& other = &cut == &players.anne ? players.bert : players.anne;
    const Table before = *cut.table;
    const ClientMessage action = honestAction(generator, before);

    if (GetParam() == CutEnd::Player) {
        cut.link.cut();
    } else {
        // The host's links are numbered in the order the players came.
        const std::vector<LinkId> links = host.server->links();
        host.server->closeLink(&cut == &players.anne ? links.front() : links.back());
    }
    // Waiting for the state to leave Connected shows the cut was noticed; exactly one Dropped
    // follows, and send returns false while the link is down.
    ASSERT_TRUE(waitUntil([&] { return cut.link.state() != LinkState::Connected; }));
    EXPECT_EQ(cut.count(LinkState::Dropped), 1);
    EXPECT_FALSE(cut.link.send(action));
    // Forgetting the table makes the next check prove that the table came back from the host after
    // reconnecting.
    cut.table.reset();

    // The cut player is back once seated and the other player again sees the connected flags from
    // before, so both the drop and the return reached him.
    ASSERT_TRUE(waitUntil([&] { return cut.seated() && other.table->connected == before.connected; }));
    EXPECT_EQ(*cut.table, before);
    EXPECT_EQ(withoutRack(*other.table), withoutRack(before));
    // Two Connected states: the first link, and the one opened again without being asked.
    EXPECT_EQ(cut.count(LinkState::Connected), 2);
    ASSERT_TRUE(cut.link.send(action));
    // Both seq values rising by one show that the saved action was taken as the next turn.
    EXPECT_TRUE(
        waitUntil([&] { return cut.table && cut.table->seq == before.seq + 1 && other.table->seq == before.seq + 1; }));
}

// Runs the test once for each end, named Player and Host.
INSTANTIATE_TEST_SUITE_P(AtEitherEnd, LinkCut, ::testing::Values(CutEnd::Player, CutEnd::Host),
                         [](const auto& end) { return end.param == CutEnd::Player ? "Player" : "Host"; });

// Each is told once, with its reason, and never tried again.
TEST(GameLink, APlayerTurnedAwayIsToldWhyAndDoesNotTryAgain)
{
    Host host;
    TwoPlayers players(host);
    ASSERT_TRUE(players.sit());
    const Invitation invitation = host.invitation(players.game);
    // Each of the three invitations differs from the real one in a single field.
    Invitation otherSecret = invitation;
    otherSecret.secret = newSecret();
    Invitation otherGame = invitation;
    otherGame.game = QStringLiteral("nowhere");
    Invitation otherCertificate = invitation;
    otherCertificate.fingerprint = madeCertificate().fingerprint;
    // A random token that no seat holds.
    const QString someToken = hex(newSecret());

    const struct {
        const char* name;
        Invitation invitation;
        QString token;
        QString reason;
        // The host had a link: the pin turns a player away before.
        bool linked;
    } cases[] = {
        {"another certificate", otherCertificate, {},
         QStringLiteral("The host's certificate is not the one of the invitation."), false},
        {"another secret", otherSecret, {}, QStringLiteral("The host does not know this invitation."), true},
        {"a token of no seat", invitation, someToken, QStringLiteral("The host does not know this seat."), true},
        {"another game", otherGame, {}, QStringLiteral("The host does not hold this game."), true},
        {"a third player", invitation, {}, QStringLiteral("Both seats of this game are taken."), true},
    };
    // The turned-away players are kept alive to the end so the last check can see that none of
    // them tried again.
    std::vector<std::unique_ptr<Player>> turnedAway;
    for (const auto& c : cases) {
        // The change in the host's "opened" log lines is 1 when a link got through and 0 for the
        // wrong certificate.
        const qsizetype opened = host.log.filter(QStringLiteral("opened")).size();
        turnedAway.push_back(std::make_unique<Player>(c.invitation, QStringLiteral("Carl"), c.token));
        Player& player = *turnedAway.back();
        player.link.start();
        ASSERT_TRUE(waitUntil([&] { return player.link.state() == LinkState::Refused; })) << c.name;
        EXPECT_EQ(player.states.back().second, c.reason) << c.name;
        EXPECT_EQ(host.log.filter(QStringLiteral("opened")).size() - opened, c.linked ? 1 : 0) << c.name;
    }
    // The seats are as they were, and no one turned away tried again meanwhile.
    EXPECT_EQ(host.games->game(players.game.id)->record().names[1], QStringLiteral("Bert"));
    // Exactly two states each, the last of them Refused, leaves no room for a second attempt.
    for (std::size_t i = 0; i < turnedAway.size(); ++i) EXPECT_EQ(turnedAway[i]->states.size(), 2u) << cases[i].name;
}

TEST(GameLink, ANameTakenIsRefused)
{
    Host host;
    const CreatedGame game = host.createGame();
    Player anne(host.invitation(game), QStringLiteral("Anne"));
    anne.link.start();
    ASSERT_TRUE(waitUntil([&] { return anne.link.state() == LinkState::Refused; }));
    EXPECT_EQ(anne.states.back().second, QStringLiteral("The other player has this name: choose another one."));
    // A refused player gets no token, so there is nothing to resume with.
    EXPECT_TRUE(anne.link.token().isEmpty());
}

// A host that answers the first message of each link with its lines, and no other.
class ScriptedHost {
public:
    // Listens on the local host with TLS and the host certificate; each new connection goes to
    // take.
    explicit ScriptedHost(QStringList script)
        : script_(std::move(script)), server_(QStringLiteral("scripted"), QWebSocketServer::SecureMode)
    {
        server_.setSslConfiguration(hostTlsConfiguration(hostCertificate()));
        QObject::connect(&server_, &QWebSocketServer::newConnection, &server_, [this] { take(); });
        server_.listen(QHostAddress(QHostAddress::LocalHost));
    }

    Invitation invitation() const
    {
        // An invitation to this server: the game name evening, a secret of sixteen 1 bytes, and
        // the host certificate's fingerprint for the link to pin.
        return {QStringLiteral("127.0.0.1"), server_.serverPort(), QStringLiteral("evening"), QByteArray(16, '\1'),
                hostCertificate().fingerprint};
    }

    // The first message of each link.
    std::vector<ClientMessage> firsts;

private:
    void take()
    {
        QWebSocket* guest = server_.nextPendingConnection();
        // Parenting the socket to the server keeps it alive as long as the server.
        guest->setParent(&server_);
        QObject::connect(guest, &QWebSocket::textMessageReceived, guest, [this, guest](const QString& text) {
            // A dynamic property marks a socket that has already spoken, so only its first message
            // is recorded and answered.
            if (guest->property("heard").toBool()) return;
            guest->setProperty("heard", true);
            // std::get throws if the first message does not read as a ClientMessage.
            firsts.push_back(std::get<ClientMessage>(readClientMessage(text.toUtf8())));
            for (const QString& line : script_) guest->sendTextMessage(line);
        });
    }

    QStringList script_;
    QWebSocketServer server_;
};

// Writes a server message as the text line a host sends.
QString line(const ServerMessage& message) { return QString::fromUtf8(writeMessage(message)); }

TEST(GameLink, AMessageItCannotReadIsLeftAsideAndTheLinkStays)
{
    const QString token = hex(QByteArray(16, '\7'));
    Table table;
    table.names = {QStringLiteral("Anne"), QStringLiteral("Bert")};
    // The script sends a welcome, a cut-off JSON text, a table message without its fields, an
    // unknown type and a whole table; the three lines in between give the three Fault states
    // expected below.
    ScriptedHost host({line(Welcome{QStringLiteral("evening"), 2, token, false}), QStringLiteral("{\"v\":1,"),
                       QStringLiteral(R"({"v":1,"type":"table"})"), QStringLiteral(R"({"v":1,"type":"win"})"),
                       line(table)});
    Player bert(host.invitation(), QStringLiteral("Bert"));
    bert.link.start();
    ASSERT_TRUE(waitUntil([&] { return bert.table.has_value(); }));
    EXPECT_EQ(bert.count(LinkState::Fault), 3);
    EXPECT_EQ(bert.link.state(), LinkState::Connected);
    // Only the welcome and the table reach messages, and faults leave the link connected.
    ASSERT_EQ(bert.messages.size(), 2u);
    EXPECT_EQ(*bert.table, table);
    EXPECT_EQ(bert.link.token(), token);

    // The next link takes the seat back with the token.
    bert.link.cut();
    // The link comes back by itself after the cut, and its second first message is a Resume that
    // carries the token from the welcome.
    ASSERT_TRUE(waitUntil([&] { return host.firsts.size() == 2; }));
    EXPECT_TRUE(std::holds_alternative<Hello>(host.firsts[0]));
    EXPECT_EQ(std::get<Resume>(host.firsts[1]), (Resume{QStringLiteral("evening"), token}));
}

TEST(GameLink, ASilentHostCountsAsALostLinkAndIsTriedAgain)
{
    // With an empty script the host never answers the Hello.
    ScriptedHost host({});
    LinkLimits limits = quickRetries();
    limits.silence = 300ms;
    Player bert(host.invitation(), QStringLiteral("Bert"), {}, limits);
    bert.link.start();
    // A second first message means the link was dropped and opened again.
    ASSERT_TRUE(waitUntil([&] { return host.firsts.size() >= 2; }));
    // After the first state, the link records the drop for silence and then a new attempt.
    EXPECT_EQ(bert.states.at(1), std::make_pair(LinkState::Dropped, QStringLiteral("The host stopped answering.")));
    EXPECT_EQ(bert.states.at(2).first, LinkState::Connecting);
    EXPECT_TRUE(std::holds_alternative<Hello>(host.firsts[1]));
}

TEST(GameLink, APlayerWhoLeavesIsShownGoneAndIsNotTriedAgain)
{
    Host host;
    TwoPlayers players(host);
    ASSERT_TRUE(players.sit());
    // Only the host adjourns.
    ASSERT_TRUE(players.bert.link.adjourn());
    // Bert is not the host, so his adjourn is sent but answered with a NotHost error.
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<ErrorMessage>(players.bert.messages.back()); }));
    EXPECT_EQ(std::get<ErrorMessage>(players.bert.messages.back()).code, ProtocolCode::NotHost);
    // Leaving closes the link at once, without waiting for the host.
    players.bert.link.leave();
    EXPECT_EQ(players.bert.link.state(), LinkState::Closed);
    // Anne is told that seat 2 is no longer connected.
    ASSERT_TRUE(waitUntil([&] { return players.anne.told(Peer{2, false}); }));
    EXPECT_FALSE(players.bert.link.send(Ping{}));

    // The host adjourns: his link closes too, and neither tries again.
    ASSERT_TRUE(players.anne.link.adjourn());
    ASSERT_TRUE(waitUntil([&] { return players.anne.link.state() == LinkState::Closed; }));
    EXPECT_TRUE(std::holds_alternative<Adjourned>(players.anne.messages.back()));
    EXPECT_TRUE(waitUntil([&] { return host.server->links().empty(); }));
    // One Connecting state each: neither link tried again after closing.
    EXPECT_EQ(players.anne.count(LinkState::Connecting), 1);
    EXPECT_EQ(players.bert.count(LinkState::Connecting), 1);
}

}  // namespace
}  // namespace vorbix::testing
