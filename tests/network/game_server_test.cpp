/*
 * Drives the game server through ServerFixture, which sends messages on numbered links and keeps
 * what each link receives and the last table each link saw. One test plays a whole game with
 * honest actions, checking after every action that both seats agree, and then restarts the server
 * from its store. Another sends cheating and broken messages one by one, each answered with its
 * code while the game stays the same. The last drops and resumes a seat, repeats a hello, and
 * adjourns and resumes the game.
 */
#include <gtest/gtest.h>

#include "network/protocol_error.h"
#include "server_fixture.h"

// The server decides every play: honest clients play a whole game through it,
// and what a broken or cheating client sends is refused with its reason,
// leaving the game as it was.
namespace vorbix::testing {
namespace {

// The table as the other seat sees it, but for the rack.
Table withoutRack(Table table)
{
    // Clearing the rack leaves only what both seats should see alike.
    table.rack.clear();
    return table;
}

TEST(GameServer, TwoHonestClientsPlayAWholeGameAndARestartedServerHoldsIt)
{
    ServerFixture f;
    const CreatedGame game = f.startGame();
    ASSERT_EQ(f.tables[1].names, (std::array<QString, 2>{QStringLiteral("Anne"), QStringLiteral("Bert")}));
    int actions = 0;
    // Capped at 200 actions so a game that never ends fails instead of looping.
    while (!f.tables[1].over && actions++ < 200) {
        const LinkId mover = f.tables[1].toMove;
        f.send(mover, f.honestAction(mover));
        // Links 1 and 2 hold the seats, so 3 - mover is the other link; the turn must be the
        // next-to-last message it got.
        ASSERT_TRUE(std::holds_alternative<TurnMessage>(f.received[3 - mover].at(f.received[3 - mover].size() - 2)));
        for (LinkId link : {1, 2}) {
            const Table& table = f.tables[link];
            // tilesOf each table must come to TileCount after every action.
            ASSERT_EQ(tilesOf(table), TileCount);
            // A seat sees its own letters and only the count of the other's.
            ASSERT_EQ(table.rack.size(), table.rackCounts[static_cast<std::size_t>(link - 1)]);
        }
        ASSERT_EQ(withoutRack(f.tables[1]), withoutRack(f.tables[2]));
        // seq counts the accepted actions, one per loop pass.
        ASSERT_EQ(f.tables[1].seq, actions);
    }
    ASSERT_TRUE(f.tables[1].over);
    EXPECT_NE(f.tables[1].endReason, 0);

    const Table last = f.tables[1];
    // restart must return an empty text; the server must then still hold the game and give seat 1
    // the last table.
    EXPECT_TRUE(f.restart().isEmpty());
    ASSERT_NE(f.server->game(game.id), nullptr);
    EXPECT_EQ(f.server->game(game.id)->tableFor(1, last.connected), last);
}

TEST(GameServer, CheatingAndBrokenMessagesAreRefusedAndChangeNothing)
{
    ServerFixture f;
    const CreatedGame game = f.startGame();
    // A second game exists so that its host token can be tried on the first game.
    const CreatedGame other = std::get<CreatedGame>(f.server->createGame(QStringLiteral("Carl"), 1, 50));
    const LinkId mover = f.tables[1].toMove;
    const LinkId waiter = 3 - mover;
    const QString held = f.tables[mover].rack;
    // Finds the first capital from A that is not in the mover's rack, to play two tiles he does
    // not hold.
    QChar missing = QLatin1Char('A');
    while (held.contains(missing)) missing = QChar(missing.unicode() + 1);
    const QByteArray honest = writeMessage(f.honestAction(mover));
    QByteArray claimed = honest;
    // Adds a claim of 999 points and a rack of seven Qs to the bytes of the honest play.
    claimed.replace("\"type\":\"play\"", "\"type\":\"play\",\"points\":999,\"rack\":\"QQQQQQQ\"");

    const struct {
        const char* name;
        LinkId link;
        QByteArray bytes;
        QString code;
        bool closes;
    } cases[] = {
        {"out of turn", waiter, writeMessage(ClientMessage{PassMessage{0}}), refusalCode(TurnRefusal::NotYourTurn),
         false},
        {"tiles it does not hold", mover,
         writeMessage(ClientMessage{PlayMessage{0, PlayAction{{{113, static_cast<char>(missing.unicode()), false},
                                                               {114, static_cast<char>(missing.unicode()), false}}}}}),
         refusalCode(TurnRefusal::TileNotHeld), false},
        {"an old turn", mover, writeMessage(ClientMessage{PassMessage{5}}), ProtocolCode::StaleTurn, false},
        {"1 MiB", mover, QByteArray(1 << 20, ' '), ProtocolCode::TooLarge, true},
        {"malformed JSON", mover, "{\"v\":1,\"type\":", ProtocolCode::Malformed, false},
        {"an unknown message", mover, R"({"v":1,"type":"win"})", ProtocolCode::UnknownType, false},
        {"a wrong secret", 3,
         writeMessage(ClientMessage{Hello{game.id, QString(32, QLatin1Char('0')), QStringLiteral("Dora")}}),
         ProtocolCode::WrongSecret, true},
        {"another game's token", 4,
         writeMessage(ClientMessage{Resume{game.id, QString::fromLatin1(other.hostToken.toHex())}}),
         ProtocolCode::WrongToken, true},
        {"an action before joining", 5, writeMessage(ClientMessage{PassMessage{0}}), ProtocolCode::NotJoined, false},
        {"a third player", 6,
         writeMessage(ClientMessage{Hello{game.id, QString::fromLatin1(game.secret.toHex()), QStringLiteral("Eve")}}),
         ProtocolCode::GameFull, false},
        {"the friend adjourns", 2, writeMessage(ClientMessage{Adjourn{}}), ProtocolCode::NotHost, false},
    };
    for (const auto& c : cases) {
        // The table is read with both seats connected before and after each case, so any change a
        // refusal made would show.
        const Table before = f.server->game(game.id)->tableFor(1, {true, true});
        f.closed.clear();
        f.sendBytes(c.link, c.bytes);
        const ServerMessage& answer = f.last(c.link);
        // Turn refusals come as Refused with a TurnRefusal, and other faults as an ErrorMessage;
        // both are compared by code.
        if (const auto* refused = std::get_if<Refused>(&answer))
            EXPECT_EQ(refusalCode(refused->refusal), c.code) << c.name;
        else
            EXPECT_EQ(std::get<ErrorMessage>(answer).code, c.code) << c.name;
        EXPECT_EQ(f.closed.contains(c.link), c.closes) << c.name;
        EXPECT_EQ(f.server->game(game.id)->tableFor(1, {true, true}), before) << c.name;
    }

    // The honest play goes through with points claimed and a rack sent
    // beside it: the server counts the points itself and keeps its own rack.
    f.sendBytes(mover, claimed);
    // The turn is the next-to-last message the waiting link got.
    const auto& turn = std::get<TurnMessage>(f.received[waiter].at(f.received[waiter].size() - 2));
    EXPECT_NE(turn.result.points, 999);
    EXPECT_EQ(f.tables[waiter].scores[static_cast<std::size_t>(mover - 1)], turn.result.points);
    EXPECT_FALSE(f.tables[mover].rack.contains(QStringLiteral("QQQ")));
    // The same bytes again are an old turn.
    f.sendBytes(mover, honest);
    EXPECT_EQ(std::get<ErrorMessage>(f.last(mover)).code, ProtocolCode::StaleTurn);
    // Only the claimed play went through, so seq is 1.
    EXPECT_EQ(f.tables[1].seq, 1);
}

TEST(GameServer, ADroppedSeatIsToldToTheOtherAndResumesWhereItWas)
{
    ServerFixture f;
    const CreatedGame game = f.startGame();
    const LinkId mover = f.tables[1].toMove;
    f.send(mover, f.honestAction(mover));
    const Table before = f.tables[2];
    // The deliveries from closing link 2 are kept as if they had been sent.
    for (const Delivery& delivery : f.server->linkClosed(2)) f.keep(delivery);
    EXPECT_EQ(std::get<Peer>(f.last(1)), (Peer{2, false}));
    const QString token = std::get<Welcome>(f.received[2].front()).token;
    // A new link 7 resumes with seat 2's token and gets seat 2 back with its table and rack.
    f.send(7, ClientMessage{Resume{game.id, token}});
    EXPECT_EQ(std::get<Welcome>(f.received[7].front()).seat, 2);
    EXPECT_EQ(withoutRack(f.tables[7]), withoutRack(before));
    EXPECT_EQ(f.tables[7].rack, before.rack);
    EXPECT_EQ(std::get<Peer>(f.last(1)), (Peer{2, true}));

    // A friend who never got his welcome says hello again under his name.
    f.send(9, ClientMessage{Hello{game.id, QString::fromLatin1(game.secret.toHex()), QStringLiteral("Bert")}});
    // A second hello under the seat's own name gives the same token.
    EXPECT_EQ(std::get<Welcome>(f.received[9].front()).token, token);
    EXPECT_TRUE(f.closed.contains(7)) << "the older link of the seat is closed";
    f.closed.clear();

    // The host adjourns: both links close, and the game waits in the store.
    f.send(1, ClientMessage{Adjourn{}});
    // Adjourning closes both of the game's links, 1 and 9.
    EXPECT_TRUE(f.closed.contains(1) && f.closed.contains(9));
    ASSERT_TRUE(f.restart().isEmpty());
    // After the restart the game is marked adjourned; a resume brings it back and clears the mark.
    EXPECT_TRUE(f.server->game(game.id)->record().adjourned);
    f.send(8, ClientMessage{Resume{game.id, token}});
    // seq 1 shows that the single play made before survived the adjournment and the restart.
    EXPECT_EQ(withoutRack(f.tables[8]).seq, 1);
    EXPECT_FALSE(f.server->game(game.id)->record().adjourned);
}

}  // namespace
}  // namespace vorbix::testing
