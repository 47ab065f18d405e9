#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "network/protocol_reader.h"
#include "network/protocol_writer.h"
#include "protocol_samples.h"

using namespace vorbix;

namespace {

QJsonObject objectOf(const QByteArray& text) { return QJsonDocument::fromJson(text).object(); }

}  // namespace

// Every message a client sends is read back by the server as it was written.
TEST(ProtocolRoundTrip, ClientMessagesReadBackEqual)
{
    for (const ClientMessage& message : sampleClientMessages()) {
        const QByteArray text = writeMessage(message);
        SCOPED_TRACE(text.toStdString());
        const auto read = readClientMessage(text);
        ASSERT_TRUE(std::holds_alternative<ClientMessage>(read)) << std::get<ProtocolError>(read).reason.toStdString();
        EXPECT_TRUE(std::get<ClientMessage>(read) == message);
    }
}

// Every message the server sends is read back by a client as it was written.
TEST(ProtocolRoundTrip, ServerMessagesReadBackEqual)
{
    for (const ServerMessage& message : sampleServerMessages()) {
        const QByteArray text = writeMessage(message);
        SCOPED_TRACE(text.toStdString());
        const auto read = readServerMessage(text);
        ASSERT_TRUE(std::holds_alternative<ServerMessage>(read)) << std::get<ProtocolError>(read).reason.toStdString();
        EXPECT_TRUE(std::get<ServerMessage>(read) == message);
    }
}

// The form on the wire is the documented one: a message from another program
// reads as the value it means; keys are taken whatever their order, unknown
// ones ignored, a key in capitals taken in lower case, a name trimmed.
TEST(ProtocolRoundTrip, ReadsTheDocumentedForm)
{
    const struct {
        const char* text;
        ClientMessage message;
    } cases[] = {
        {R"({"v":1,"type":"hello","game":"g-7","secret":"0123456789ABCDEF0123456789abcdef","name":"  Ann  ","x":[1]})",
         Hello{QStringLiteral("g-7"), SampleKey, QStringLiteral("Ann")}},
        {R"({"type":"resume","v":1,"game":"G","token":"0123456789abcdef0123456789abcdef"})",
         Resume{QStringLiteral("G"), SampleKey}},
        {R"({"v":1,"type":"play","seq":3,"tiles":[{"square":113,"letter":"C","blank":false},{"blank":true,"letter":"A","square":114.0}]})",
         PlayMessage{3, {{{113, 'C', false}, {114, 'A', true}}}}},
        {R"({"v":1,"type":"trade","seq":0,"letters":"Q?"})", TradeMessage{0, {QStringLiteral("Q?")}}},
        {R"({"v":1,"type":"pass","seq":9})", PassMessage{9}},
        {R"({"v":1,"type":"adjourn"})", Adjourn{}},
        {R"({"v":1,"type":"bye","seq":"ignored"})", Bye{}},
        {R"( {"v":1,"type":"ping"} )", Ping{}},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.text);
        const auto read = readClientMessage(sample.text);
        ASSERT_TRUE(std::holds_alternative<ClientMessage>(read)) << std::get<ProtocolError>(read).reason.toStdString();
        EXPECT_TRUE(std::get<ClientMessage>(read) == sample.message);
    }
}

// A table read from its documented form, with the key of every field.
TEST(ProtocolRoundTrip, ReadsATableOfTheDocumentedForm)
{
    const char* text = R"({"v":1,"type":"table","seq":4,"names":["Ann",""],"scores":[10,-5],"toMove":2,"turn":5,
        "board":[{"square":113,"letter":"C","blank":false},{"square":114,"letter":"A","blank":true},
                 {"square":115,"letter":"T","blank":false}],
        "rack":"AB?CDEF","rackCounts":[7,6],"bag":80,"history":["1. Ann CAT 10","2. Zoë passes"],
        "connected":[true,false],"wordList":2,"bonus":50,"over":false,"endReason":0,"endRacks":["A","B"]})";
    const auto read = readServerMessage(text);
    ASSERT_TRUE(std::holds_alternative<ServerMessage>(read)) << std::get<ProtocolError>(read).reason.toStdString();
    EXPECT_TRUE(std::get<ServerMessage>(read) == ServerMessage(runningTable()));
}

// The writer gives compact JSON with the version and type, a token in lower
// case, the racks' last letters only once the game is over, a turn's tiles
// only for a play and its count only for a trade.
TEST(ProtocolRoundTrip, WritesTheDocumentedForm)
{
    EXPECT_EQ(objectOf(writeMessage(ClientMessage(Ping{}))),
              QJsonObject({{QStringLiteral("v"), 1}, {QStringLiteral("type"), QStringLiteral("ping")}}));
    const QJsonObject welcome =
        objectOf(writeMessage(ServerMessage(Welcome{QStringLiteral("g"), 1, SampleKey.toUpper(), true})));
    EXPECT_EQ(welcome[QStringLiteral("token")].toString(), SampleKey);
    EXPECT_FALSE(objectOf(writeMessage(ServerMessage(runningTable()))).contains(QStringLiteral("endRacks")));
    EXPECT_TRUE(objectOf(writeMessage(ServerMessage(finishedTable()))).contains(QStringLiteral("endRacks")));

    const QJsonObject play = objectOf(writeMessage(ServerMessage(playTurn())));
    const QJsonObject trade = objectOf(writeMessage(ServerMessage(tradeTurn())));
    EXPECT_EQ(play[QStringLiteral("kind")].toString(), QStringLiteral("play"));
    EXPECT_TRUE(play.contains(QStringLiteral("tiles")) && !play.contains(QStringLiteral("traded")));
    EXPECT_EQ(trade[QStringLiteral("kind")].toString(), QStringLiteral("trade"));
    EXPECT_EQ(trade[QStringLiteral("traded")].toInt(), 3);
    EXPECT_FALSE(trade.contains(QStringLiteral("tiles")));
    EXPECT_EQ(objectOf(writeMessage(ServerMessage(sampleRefused())))[QStringLiteral("code")].toString(),
              QStringLiteral("unknown-word"));
    EXPECT_FALSE(writeMessage(ServerMessage(runningTable())).contains('\n'));
}

// A refusal's code is that of refusalCode() and reads back as the same
// refusal, for every refusal there is.
TEST(ProtocolRoundTrip, EveryRefusalCodeReadsBack)
{
    for (int at = 0; at <= static_cast<int>(LastRefusal); ++at) {
        const auto refusal = static_cast<TurnRefusal>(at);
        EXPECT_EQ(refusalOfCode(refusalCode(refusal)), refusal) << refusalCode(refusal).toStdString();
        const ServerMessage message = Refused{1, refusal, QStringLiteral("why")};
        EXPECT_TRUE(std::get<ServerMessage>(readServerMessage(writeMessage(message))) == message);
    }
    // A refusal added after the last one would have no code that reads.
    EXPECT_EQ(refusalCode(static_cast<TurnRefusal>(static_cast<int>(LastRefusal) + 1)), QStringLiteral("refused"));
    EXPECT_EQ(refusalOfCode(QStringLiteral("refused")), std::nullopt);
}
