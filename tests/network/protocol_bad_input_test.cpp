/*
 * Feeds the protocol readers text that must be refused, and checks both the error code and a
 * fragment of the reason for each refusal. It also checks the inputs that sit exactly on each
 * bound and must still be read. Inputs are built in two ways: helpers splice raw JSON fragments
 * into an otherwise valid message, or a sample message is written by the real writer, parsed,
 * changed in one key and written back compactly. expectRefused runs a table of such inputs through
 * one reader. The last test sorts the error codes into those that close the link and those that do
 * not.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "network/protocol_reader.h"
#include "network/protocol_writer.h"
#include "protocol_samples.h"

using namespace vorbix;

namespace {

// One text to read, with what its refusal must carry: the ProtocolCode string it must have and a
// fragment its reason must contain.
struct BadInput {
    // Raw bytes handed to the reader as they are, so they may be invalid UTF-8, broken JSON or
    // larger than any message allows.
    QByteArray text;
    QString code;
    // A part of the reason: the field it names.
    QString reasonNames;
};

// The ping deliberately lacks its closing brace, so callers can append fields and close it
// themselves; read alone it is malformed, and the first test uses that.
QByteArray ping() { return R"({"v":1,"type":"ping")"; }

// A ping of exactly this many bytes.
QByteArray pingOfSize(qsizetype size)
{
    const QByteArray start = ping() + R"(,"pad":")";
    // start is the 20 bytes of the ping plus the 8 bytes of ,"pad":", and the last 2 bytes are "},
    // so the padding is size - 30; for size 100 that is 70 x's, and 28 + 70 + 2 = 100, which means
    // size must be at least 30.
    return start + QByteArray(size - start.size() - 2, 'x') + "\"}";
}

QByteArray hello(const QByteArray& game, const QByteArray& secret, const QByteArray& name)
{
    // Each argument is raw JSON spliced in unquoted, so callers pass quoted strings for text and
    // can pass numbers, null or odd escapes to test a field's type.
    return R"({"v":1,"type":"hello","game":)" + game + R"(,"secret":)" + secret + R"(,"name":)" + name + "}";
}

QByteArray helloGame(const QByteArray& game)
{
    // A 32-character lower-case hex secret and a valid name keep every field but the game within
    // bounds.
    return hello(game, R"("0123456789abcdef0123456789abcdef")", R"("Ann")");
}
// Like helloGame, with only the secret varying.
QByteArray helloSecret(const QByteArray& secret) { return hello(R"("g")", secret, R"("Ann")"); }
// Like helloGame, with only the name varying.
QByteArray helloName(const QByteArray& name) { return hello(R"("g")", R"("0123456789abcdef0123456789abcdef")", name); }

QByteArray play(const QByteArray& seq, const QByteArray& tiles)
{
    // seq and tiles are raw JSON too, so a string, a fraction or a non-list can be put in their
    // place.
    return R"({"v":1,"type":"play","seq":)" + seq + R"(,"tiles":)" + tiles + "}";
}

// Wraps one tile in a list with seq 1, so any refusal concerns that tile alone and names it
// tiles[0].
QByteArray playTile(const QByteArray& tile) { return play("1", "[" + tile + "]"); }

// Builds count valid tiles on squares 1 to count, each an unblanked A; tiles(0) gives an empty
// list and tiles(8) one tile over the limit.
QByteArray tiles(int count)
{
    QByteArrayList list;
    for (int at = 1; at <= count; ++at)
        list << R"({"square":)" + QByteArray::number(at) + R"(,"letter":"A","blank":false})";
    return "[" + list.join(',') + "]";
}

// A trade with seq 1, where letters is raw JSON.
QByteArray trade(const QByteArray& letters) { return R"({"v":1,"type":"trade","seq":1,"letters":)" + letters + "}"; }

// Compact output has no line breaks, like the writer's own.
QByteArray textOf(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

// Text that does not parse as an object gives an empty object here.
QJsonObject objectOf(const QByteArray& text) { return QJsonDocument::fromJson(text).object(); }

// A sample message of the server's with one field set to a value.
QByteArray changed(const ServerMessage& message, const QString& key, const QJsonValue& value)
{
    // Writing a sample with the real writer keeps every other field valid, so the only fault is
    // the one key; assigning adds the key if the message lacked it.
    QJsonObject object = objectOf(writeMessage(message));
    object[key] = value;
    return textOf(object);
}

// A running table with one field changed.
QByteArray changedTable(const QString& key, const QJsonValue& value) { return changed(runningTable(), key, value); }

// A play turn with one field changed.
QByteArray changedTurn(const QString& key, const QJsonValue& value) { return changed(playTurn(), key, value); }

template <typename Read>
void expectRefused(const std::vector<BadInput>& inputs, Read read)
{
    // ASSERT_TRUE returns from this function, so the first input that is read without an error
    // ends the loop and hides the inputs after it.
    for (const BadInput& input : inputs) {
        // Only the first 200 bytes go into the trace, since one input is over a megabyte.
        SCOPED_TRACE(input.text.left(200).toStdString());
        const auto result = read(input.text);
        ASSERT_TRUE(std::holds_alternative<ProtocolError>(result));
        const ProtocolError& error = std::get<ProtocolError>(result);
        // The reason is printed on a mismatch so the wrong code can be traced to the check that
        // gave it.
        EXPECT_EQ(error.code, input.code) << error.reason.toStdString();
        EXPECT_TRUE(error.reason.contains(input.reasonNames)) << error.reason.toStdString();
    }
}

}  // namespace

// Whatever the direction, a message too large, not JSON, not an object, of
// another version or of no known type is refused with its code.
TEST(ProtocolBadInput, RefusesWhatIsNoMessage)
{
    using namespace ProtocolCode;
    // The first two inputs are JSON that is valid but too large: a 1 MiB pad, and exactly one byte
    // over MaxMessageBytes, whose reason must name 65536. Empty text, an unclosed ping, an object
    // followed by more text, an array, a bare string and the byte 0xff in a string are all
    // Malformed. The version must be the number 1: a missing, string, fractional or other value is
    // WrongVersion. A type that is missing or not a string is BadField, while an empty, unknown or
    // capitalised type is UnknownType.
    const std::vector<BadInput> inputs{
        {ping() + R"(,"pad":")" + QByteArray(1 << 20, 'x') + "\"}", TooLarge, {}},
        {pingOfSize(MaxMessageBytes + 1), TooLarge, QStringLiteral("65536")},
        {"", Malformed, {}},
        {"not JSON", Malformed, {}},
        {ping(), Malformed, {}},
        {ping() + "} {}", Malformed, {}},
        {"[1,2]", Malformed, QStringLiteral("object")},
        {"\"ping\"", Malformed, {}},
        {"{\"v\":1,\"type\":\"ping\",\"name\":\"\xff\"}", Malformed, {}},
        {R"({"v":2,"type":"ping"})", WrongVersion, QStringLiteral("\"v\"")},
        {R"({"type":"ping"})", WrongVersion, {}},
        {R"({"v":"1","type":"ping"})", WrongVersion, {}},
        {R"({"v":1.5,"type":"ping"})", WrongVersion, {}},
        {R"({"v":1})", BadField, QStringLiteral("\"type\" is missing")},
        {R"({"v":1,"type":3})", BadField, QStringLiteral("\"type\"")},
        {R"({"v":1,"type":null})", BadField, QStringLiteral("\"type\"")},
        {R"({"v":1,"type":""})", UnknownType, {}},
        {R"({"v":1,"type":"dance"})", UnknownType, QStringLiteral("dance")},
        {R"({"v":1,"type":"Ping"})", UnknownType, {}},
    };
    // The same table goes to both readers, since none of these inputs reaches a type that either
    // side knows.
    expectRefused(inputs, readClientMessage);
    expectRefused(inputs, readServerMessage);
}

// Each side reads only the other's messages.
TEST(ProtocolBadInput, RefusesTheMessagesOfTheOtherSide)
{
    // Every server sample, though valid for the client side, must be an unknown type to the
    // server's reader of client messages.
    for (const ServerMessage& message : sampleServerMessages())
        expectRefused({{writeMessage(message), ProtocolCode::UnknownType, {}}}, readClientMessage);
    // Ping and pong differ, so no message but none is read by both.
    for (const ClientMessage& message : sampleClientMessages())
        expectRefused({{writeMessage(message), ProtocolCode::UnknownType, {}}}, readServerMessage);
}

// A client's message with a field out of its bounds is refused with the field
// named: the game, the keys, the name, the count of turns, the tiles, the letters.
TEST(ProtocolBadInput, RefusesAClientsFieldOutOfBounds)
{
    const QString bad = ProtocolCode::BadField;
    // The bounds these cases step just past are: a game of 1 to 64 characters with no space,
    // underscore or accented letter; a secret or token of exactly 32 hex digits; a name of 1 to 40
    // characters after trimming, with no control character, DEL, U+0085 or lone surrogate; a whole
    // seq from 0 to 100000; 1 to 7 tiles, each on squares 1 to 225 with one capital A to Z, and
    // never ? even when blank; and 1 to 7 trade letters of A to Z and ?. A fault inside a list
    // names its path, such as tiles[1].blank.
    const std::vector<BadInput> inputs{
        {R"({"v":1,"type":"hello","secret":"0123456789abcdef0123456789abcdef","name":"Ann"})", bad,
         QStringLiteral("\"game\" is missing")},
        {helloGame(R"("")"), bad, QStringLiteral("\"game\" must be")},
        {helloGame('"' + QByteArray(65, 'g') + '"'), bad, QStringLiteral("\"game\"")},
        {helloGame(R"("a b")"), bad, QStringLiteral("\"game\"")},
        {helloGame(R"("a_b")"), bad, QStringLiteral("\"game\"")},
        {helloGame(R"("\u00e9")"), bad, QStringLiteral("\"game\"")},
        {helloGame("7"), bad, QStringLiteral("\"game\"")},
        {helloSecret(R"("0123456789abcdef0123456789abcde")"), bad, QStringLiteral("\"secret\"")},
        {helloSecret(R"("0123456789abcdef0123456789abcdef0")"), bad, QStringLiteral("\"secret\"")},
        {helloSecret('"' + QByteArray(32, 'g') + '"'), bad, QStringLiteral("\"secret\"")},
        {helloSecret("1234"), bad, QStringLiteral("\"secret\"")},
        {helloName(R"("")"), bad, QStringLiteral("\"name\"")},
        {helloName(R"("   ")"), bad, QStringLiteral("\"name\"")},
        {helloName('"' + QByteArray(41, 'n') + '"'), bad, QStringLiteral("\"name\"")},
        {helloName(R"("a\u0001b")"), bad, QStringLiteral("\"name\"")},
        {helloName(R"("a\nb")"), bad, QStringLiteral("\"name\"")},
        {helloName(R"("a\u007fb")"), bad, QStringLiteral("\"name\"")},
        {helloName(R"("a\u0085b")"), bad, QStringLiteral("\"name\"")},
        {helloName(R"("a\ud800b")"), bad, QStringLiteral("\"name\"")},
        {helloName("null"), bad, QStringLiteral("\"name\"")},
        {R"({"v":1,"type":"resume","game":"g","token":"0123456789abcdef0123456789abcdeZ"})", bad,
         QStringLiteral("\"token\"")},
        {R"({"v":1,"type":"resume","game":"g"})", bad, QStringLiteral("\"token\" is missing")},
        {play("-1", tiles(1)), bad, QStringLiteral("\"seq\" must be a whole number from 0 to 100000")},
        {play("100001", tiles(1)), bad, QStringLiteral("\"seq\"")},
        {play("1.5", tiles(1)), bad, QStringLiteral("\"seq\"")},
        {play(R"("1")", tiles(1)), bad, QStringLiteral("\"seq\"")},
        {play("1e300", tiles(1)), bad, QStringLiteral("\"seq\"")},
        {play("1", tiles(0)), bad, QStringLiteral("\"tiles\" must be a list of 1 to 7")},
        {play("1", tiles(8)), bad, QStringLiteral("\"tiles\"")},
        {play("1", R"({"square":1,"letter":"A","blank":false})"), bad, QStringLiteral("\"tiles\"")},
        {play("1", "[1]"), bad, QStringLiteral("\"tiles[0]\"")},
        {playTile(R"({"square":0,"letter":"A","blank":false})"), bad, QStringLiteral("\"tiles[0].square\"")},
        {playTile(R"({"square":226,"letter":"A","blank":false})"), bad, QStringLiteral("\"tiles[0].square\"")},
        {playTile(R"({"square":1.5,"letter":"A","blank":false})"), bad, QStringLiteral("\"tiles[0].square\"")},
        {playTile(R"({"letter":"A","blank":false})"), bad, QStringLiteral("\"tiles[0].square\" is missing")},
        {playTile(R"({"square":1,"letter":"a","blank":false})"), bad, QStringLiteral("\"tiles[0].letter\"")},
        {playTile(R"({"square":1,"letter":"AB","blank":false})"), bad, QStringLiteral("\"tiles[0].letter\"")},
        {playTile(R"({"square":1,"letter":"É","blank":false})"), bad, QStringLiteral("\"tiles[0].letter\"")},
        {playTile(R"({"square":1,"letter":"?","blank":true})"), bad, QStringLiteral("\"tiles[0].letter\"")},
        {playTile(R"({"square":1,"letter":"","blank":false})"), bad, QStringLiteral("\"tiles[0].letter\"")},
        {playTile(R"({"square":1,"letter":65,"blank":false})"), bad, QStringLiteral("\"tiles[0].letter\"")},
        {playTile(R"({"square":1,"letter":"A"})"), bad, QStringLiteral("\"tiles[0].blank\" is missing")},
        {playTile(R"({"square":1,"letter":"A","blank":1})"), bad, QStringLiteral("\"tiles[0].blank\"")},
        {play("1", R"([{"square":1,"letter":"A","blank":false},{"square":2,"letter":"A","blank":"no"}])"), bad,
         QStringLiteral("\"tiles[1].blank\"")},
        {trade(R"("")"), bad, QStringLiteral("\"letters\" must be 1 to 7 of A-Z and ?")},
        {trade(R"("ABCDEFGH")"), bad, QStringLiteral("\"letters\"")},
        {trade(R"("ab")"), bad, QStringLiteral("\"letters\"")},
        {trade(R"("A B")"), bad, QStringLiteral("\"letters\"")},
        {trade(R"(["A"])"), bad, QStringLiteral("\"letters\"")},
        {R"({"v":1,"type":"pass"})", bad, QStringLiteral("\"seq\" is missing")},
    };
    // Only the client reader is given these texts, since they are all client messages.
    expectRefused(inputs, readClientMessage);
}

// A broken server is refused as strictly: its counts, seats, tiles, racks and
// codes within their bounds, a game over with a reason and one running without.
TEST(ProtocolBadInput, RefusesAServersFieldOutOfBounds)
{
    const QString bad = ProtocolCode::BadField;
    // A valid tile; putting two of it in one list makes both share square 1.
    const QJsonObject tile{{QStringLiteral("square"), 1},
                           {QStringLiteral("letter"), QStringLiteral("A")},
                           {QStringLiteral("blank"), false}};
    // Its second entry is a number, so the reason must name endRacks[1].
    const QJsonArray numberInRacks{QStringLiteral("A"), 1};
    // Each case changes one field of a valid server message. It covers: seats beyond 2, or 0 in a
    // turn; a names or scores list not of length 2; toMove outside 1 to 2; turn 0; two board tiles
    // on one square or a square of 226; a rack over 7 letters or in lower case; a rack count of 8;
    // a bag of 103 or -1. It also covers: a running table with endReason 21 against a finished one
    // with 0; a turn's negative points, empty or duplicate tiles, or a traded count of 0 or 8; and
    // refusal or error codes that are not known.
    const std::vector<BadInput> inputs{
        {changed(sampleWelcome(), QStringLiteral("seat"), 3), bad, QStringLiteral("\"seat\"")},
        {changed(sampleWelcome(), QStringLiteral("token"), QStringLiteral("x")), bad, QStringLiteral("\"token\"")},
        {changedTable(QStringLiteral("seq"), 100001), bad, QStringLiteral("\"seq\"")},
        {changedTable(QStringLiteral("names"), QJsonArray{QStringLiteral("Ann")}), bad,
         QStringLiteral("\"names\" must be a list of 2")},
        {changedTable(QStringLiteral("names"), QJsonArray{QStringLiteral("Ann"), QStringLiteral("B\tC")}), bad,
         QStringLiteral("\"names[1]\"")},
        {changedTable(QStringLiteral("scores"), QJsonArray{1, 2, 3}), bad, QStringLiteral("\"scores\"")},
        {changedTable(QStringLiteral("scores"), QJsonArray{1, 100001}), bad, QStringLiteral("\"scores[1]\"")},
        {changedTable(QStringLiteral("toMove"), 0), bad, QStringLiteral("\"toMove\"")},
        {changedTable(QStringLiteral("toMove"), 3), bad, QStringLiteral("\"toMove\"")},
        {changedTable(QStringLiteral("turn"), 0), bad, QStringLiteral("\"turn\"")},
        {changedTable(QStringLiteral("board"), QJsonArray{tile, tile}), bad,
         QStringLiteral("\"board\" must be tiles on squares")},
        {changedTable(QStringLiteral("board"), QJsonArray{QJsonObject{{QStringLiteral("square"), 226}}}), bad,
         QStringLiteral("\"board[0].square\"")},
        {changedTable(QStringLiteral("rack"), QStringLiteral("ABCDEFGH")), bad, QStringLiteral("\"rack\"")},
        {changedTable(QStringLiteral("rack"), QStringLiteral("abc")), bad, QStringLiteral("\"rack\"")},
        {changedTable(QStringLiteral("rackCounts"), QJsonArray{8, 0}), bad, QStringLiteral("\"rackCounts[0]\"")},
        {changedTable(QStringLiteral("bag"), 103), bad, QStringLiteral("\"bag\"")},
        {changedTable(QStringLiteral("bag"), -1), bad, QStringLiteral("\"bag\"")},
        {changedTable(QStringLiteral("history"), QJsonArray{1}), bad, QStringLiteral("\"history[0]\"")},
        {changedTable(QStringLiteral("connected"), QJsonArray{true, 0}), bad, QStringLiteral("\"connected[1]\"")},
        {changedTable(QStringLiteral("wordList"), 4), bad, QStringLiteral("\"wordList\"")},
        {changedTable(QStringLiteral("bonus"), -1), bad, QStringLiteral("\"bonus\"")},
        {changedTable(QStringLiteral("endReason"), 21), bad, QStringLiteral("\"endReason\"")},
        {changed(finishedTable(), QStringLiteral("endReason"), 0), bad, QStringLiteral("\"endReason\"")},
        {changed(finishedTable(), QStringLiteral("endRacks"), numberInRacks), bad, QStringLiteral("\"endRacks[1]\"")},
        {changedTurn(QStringLiteral("seq"), 0), bad, QStringLiteral("\"seq\"")},
        {changedTurn(QStringLiteral("seat"), 0), bad, QStringLiteral("\"seat\"")},
        {changedTurn(QStringLiteral("kind"), QStringLiteral("dance")), bad,
         QStringLiteral("\"kind\" must be play, trade or pass")},
        {changedTurn(QStringLiteral("points"), -1), bad, QStringLiteral("\"points\"")},
        {changedTurn(QStringLiteral("words"), QJsonArray{1}), bad, QStringLiteral("\"words[0]\"")},
        {changedTurn(QStringLiteral("tiles"), QJsonArray{}), bad, QStringLiteral("\"tiles\"")},
        {changedTurn(QStringLiteral("tiles"), QJsonArray{tile, tile}), bad, QStringLiteral("\"tiles\"")},
        {changed(tradeTurn(), QStringLiteral("traded"), 0), bad, QStringLiteral("\"traded\"")},
        {changed(tradeTurn(), QStringLiteral("traded"), 8), bad, QStringLiteral("\"traded\"")},
        {changed(sampleRefused(), QStringLiteral("code"), QStringLiteral("refused")), bad, QStringLiteral("\"code\"")},
        {changed(sampleError(), QStringLiteral("code"), QStringLiteral("oops")), bad, QStringLiteral("\"code\"")},
        {changed(Peer{2, true}, QStringLiteral("seat"), 3), bad, QStringLiteral("\"seat\"")},
    };
    // Only the client's reader of server messages is given these texts.
    expectRefused(inputs, readServerMessage);
}

// Every field a message has is needed, and of its kind: taken away, or given
// a value of another kind, it is refused with its name.
TEST(ProtocolBadInput, RefusesEachFieldMissingOrMistyped)
{
    // For each field, expectEachField makes one copy of the message without that field and one
    // with it set to an empty object. Each copy must be refused, with "is missing" or "must be"
    // after the field's quoted name.
    const auto expectEachField = [](const QByteArray& text, auto read) {
        const QJsonObject message = objectOf(text);
        // The keys come from the written message, so a field the writer leaves out, such as
        // endRacks of a running table or traded of a play, is not tested here.
        for (const QString& key : message.keys()) {
            // The version and type have their own codes, which are tested by
            // RefusesWhatIsNoMessage.
            if (key == QStringLiteral("v") || key == QStringLiteral("type")) continue;
            QJsonObject missing = message;
            missing.remove(key);
            QJsonObject mistyped = message;
            mistyped[key] = QJsonObject();
            expectRefused({{textOf(missing), ProtocolCode::BadField, QStringLiteral("\"%1\" is missing").arg(key)},
                           {textOf(mistyped), ProtocolCode::BadField, QStringLiteral("\"%1\" must be").arg(key)}},
                          read);
        }
    };
    // Every client sample's fields are tested against the client reader.
    for (const ClientMessage& message : sampleClientMessages())
        expectEachField(writeMessage(message), readClientMessage);
    // Every server sample's fields are tested against the server reader.
    for (const ServerMessage& message : sampleServerMessages())
        expectEachField(writeMessage(message), readServerMessage);
}

// The bounds themselves are taken: a message of 65536 bytes, a game of 64
// characters, a name of 40 (accented or within blanks), the last square.
TEST(ProtocolBadInput, TakesTheBounds)
{
    // Each input sits on the accepted side of a bound that an earlier test crosses by one. Forty é
    // characters count as 40 although they take 80 UTF-8 bytes. Blanks around a name are trimmed
    // before it is counted. Upper-case hex is taken as a secret. Square 225 may hold a blank Z,
    // and a trade may be seven ?.
    const QByteArray accepted[] = {
        pingOfSize(MaxMessageBytes),
        helloGame('"' + QByteArray(64, 'g') + '"'),
        helloName('"' + QByteArray(40, 'n') + '"'),
        helloName('"' + QString(40, QChar(0xe9)).toUtf8() + '"'),
        helloName(R"("  )" + QByteArray(40, 'n') + R"(  ")"),
        helloSecret('"' + QByteArray(32, 'F') + '"'),
        play("0", tiles(7)),
        playTile(R"({"square":225,"letter":"Z","blank":true})"),
        trade(R"("???????")"),
    };
    for (const QByteArray& text : accepted) {
        const auto read = readClientMessage(text);
        // The message after << is only evaluated when the expectation fails, so
        // std::get<ProtocolError> runs only when the read did give an error.
        EXPECT_TRUE(std::holds_alternative<ClientMessage>(read))
            << text.left(200).toStdString() << ": " << std::get<ProtocolError>(read).reason.toStdString();
    }
}

// The link is closed after a message too large, one connection too many, or
// a wrong key; after any other error the game goes on.
TEST(ProtocolBadInput, ClosesTheLinkOnlyAfterTheErrorsThatCloseIt)
{
    using namespace ProtocolCode;
    // These four codes must both be error codes and close the link.
    for (const QString& code : {TooLarge, TooManyConnections, WrongSecret, WrongToken}) {
        EXPECT_TRUE(isErrorCode(code));
        EXPECT_TRUE(closesLink(code)) << code.toStdString();
    }
    // The rest of the error codes leave the link open.
    for (const QString& code : {Malformed, WrongVersion, UnknownType, BadField, NotJoined, NoSuchGame, GameFull,
                                NotHost, StaleTurn, TooManyMessages}) {
        EXPECT_TRUE(isErrorCode(code));
        EXPECT_FALSE(closesLink(code)) << code.toStdString();
    }
    // refusalCode falls back to "refused" past the last refusal, and it is not an error code.
    EXPECT_FALSE(isErrorCode(QStringLiteral("refused")));
}
