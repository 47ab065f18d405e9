#include "network/protocol_reader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <type_traits>

#include "model/game_state.h"
#include "model/tiles.h"
#include "network/protocol_fields.h"

namespace vorbix {

namespace {

// Bounds far beyond a game, so that only a broken message is refused.
constexpr int MostPoints = 100000;
constexpr int MostBonus = 1000;
constexpr int MostEndReason = 99;
// A play of seven tiles makes its word and at most one across each tile.
constexpr int MostWords = RackSize + 1;
constexpr int WordLists = 3;
constexpr int Seats = 2;
constexpr qsizetype MostShownLength = 40;

template <typename T>
using As = std::type_identity<T>;

// The action's count of turns: S of the last table or turn.
int seqOf(FieldReader& fields) { return fields.number(QStringLiteral("seq"), 0, MostTurns); }

Hello bodyOf(FieldReader& fields, As<Hello>)
{
    Hello hello;
    hello.game = fields.text(QStringLiteral("game"), TextRule::GameId);
    hello.secret = fields.text(QStringLiteral("secret"), TextRule::HexKey);
    hello.name = fields.text(QStringLiteral("name"), TextRule::Name);
    return hello;
}

Resume bodyOf(FieldReader& fields, As<Resume>)
{
    Resume resume;
    resume.game = fields.text(QStringLiteral("game"), TextRule::GameId);
    resume.token = fields.text(QStringLiteral("token"), TextRule::HexKey);
    return resume;
}

PlayMessage bodyOf(FieldReader& fields, As<PlayMessage>)
{
    PlayMessage play;
    play.seq = seqOf(fields);
    // Two tiles on one square are the rules' to refuse, as any other bad play.
    play.action.tiles = fields.tiles(QStringLiteral("tiles"), 1, RackSize);
    return play;
}

TradeMessage bodyOf(FieldReader& fields, As<TradeMessage>)
{
    TradeMessage trade;
    trade.seq = seqOf(fields);
    trade.action.letters = fields.text(QStringLiteral("letters"), TextRule::Trade);
    return trade;
}

PassMessage bodyOf(FieldReader& fields, As<PassMessage>) { return {seqOf(fields)}; }

template <typename Empty>
requires std::is_empty_v<Empty> Empty bodyOf(FieldReader&, As<Empty>) { return {}; }

Welcome bodyOf(FieldReader& fields, As<Welcome>)
{
    Welcome welcome;
    welcome.game = fields.text(QStringLiteral("game"), TextRule::GameId);
    welcome.seat = fields.number(QStringLiteral("seat"), 1, Seats);
    welcome.token = fields.text(QStringLiteral("token"), TextRule::HexKey);
    welcome.host = fields.flag(QStringLiteral("host"));
    return welcome;
}

bool distinctSquares(const std::vector<LaidTile>& tiles)
{
    std::vector<bool> taken(SquareCount + 1);
    for (const LaidTile& tile : tiles) {
        if (taken[tile.square]) return false;
        taken[tile.square] = true;
    }
    return true;
}

// The tiles of a board or of a play the server accepted, each on a square of its own.
std::vector<LaidTile> placedTiles(FieldReader& fields, const QString& name, qsizetype least, qsizetype most)
{
    std::vector<LaidTile> tiles = fields.tiles(name, least, most);
    fields.require(distinctSquares(tiles), name, QStringLiteral("tiles on squares of their own"));
    return tiles;
}

// A game over has a reason to have ended, a game running none.
int endReasonOf(FieldReader& fields, bool over)
{
    const int reason = fields.number(QStringLiteral("endReason"), 0, MostEndReason);
    fields.require(over == (reason != 0), QStringLiteral("endReason"),
                   QStringLiteral("0 while the game runs, from 1 to 99 once it is over"));
    return reason;
}

Table bodyOf(FieldReader& fields, As<Table>)
{
    Table table;
    table.seq = seqOf(fields);
    table.names = fields.textPair(QStringLiteral("names"), TextRule::SeatName);
    table.scores = fields.numberPair(QStringLiteral("scores"), -MostPoints, MostPoints);
    table.toMove = fields.number(QStringLiteral("toMove"), 1, Seats);
    table.turn = fields.number(QStringLiteral("turn"), 1, MostTurns + 1);
    table.board = placedTiles(fields, QStringLiteral("board"), 0, SquareCount);
    table.rack = fields.text(QStringLiteral("rack"), TextRule::Rack);
    table.rackCounts = fields.numberPair(QStringLiteral("rackCounts"), 0, RackSize);
    table.bag = fields.number(QStringLiteral("bag"), 0, TileCount);
    table.history = fields.texts(QStringLiteral("history"), 0, MaxMessageBytes, TextRule::Line);
    table.connected = fields.flagPair(QStringLiteral("connected"));
    table.wordList = fields.number(QStringLiteral("wordList"), 1, WordLists);
    table.bonus = fields.number(QStringLiteral("bonus"), 0, MostBonus);
    table.over = fields.flag(QStringLiteral("over"));
    table.endReason = endReasonOf(fields, table.over);
    if (table.over) table.endRacks = fields.textPair(QStringLiteral("endRacks"), TextRule::Rack);
    return table;
}

std::optional<ActionKind> kindOf(const QString& name)
{
    for (ActionKind kind : {ActionKind::Play, ActionKind::Trade, ActionKind::Pass})
        if (name == actionKindName(kind)) return kind;
    return std::nullopt;
}

ActionKind kindOf(FieldReader& fields)
{
    const QString name = fields.text(QStringLiteral("kind"), TextRule::Line);
    const std::optional<ActionKind> kind = kindOf(name);
    fields.require(kind.has_value(), QStringLiteral("kind"), QStringLiteral("play, trade or pass"));
    return kind.value_or(ActionKind::Pass);
}

TurnMessage bodyOf(FieldReader& fields, As<TurnMessage>)
{
    TurnMessage message;
    TurnResult& result = message.result;
    message.seq = fields.number(QStringLiteral("seq"), 1, MostTurns);
    result.player = fields.number(QStringLiteral("seat"), 1, Seats);
    result.kind = kindOf(fields);
    result.turn = fields.number(QStringLiteral("turn"), 1, MostTurns);
    result.points = fields.number(QStringLiteral("points"), 0, MostPoints);
    result.mainWord = fields.text(QStringLiteral("word"), TextRule::Line);
    result.words = fields.texts(QStringLiteral("words"), 0, MostWords, TextRule::Line);
    if (result.kind == ActionKind::Play) result.laid = placedTiles(fields, QStringLiteral("tiles"), 1, RackSize);
    if (result.kind == ActionKind::Trade) result.tradedCount = fields.number(QStringLiteral("traded"), 1, RackSize);
    result.gameOver = fields.flag(QStringLiteral("over"));
    result.endReason = endReasonOf(fields, result.gameOver);
    return message;
}

Refused bodyOf(FieldReader& fields, As<Refused>)
{
    Refused refused;
    refused.seq = seqOf(fields);
    const QString code = fields.text(QStringLiteral("code"), TextRule::Line);
    const std::optional<TurnRefusal> refusal = refusalOfCode(code);
    fields.require(refusal.has_value(), QStringLiteral("code"), QStringLiteral("a code of refusal"));
    refused.refusal = refusal.value_or(TurnRefusal::NotYourTurn);
    refused.reason = fields.text(QStringLiteral("reason"), TextRule::Line);
    return refused;
}

ErrorMessage bodyOf(FieldReader& fields, As<ErrorMessage>)
{
    ErrorMessage error;
    error.code = fields.text(QStringLiteral("code"), TextRule::Line);
    fields.require(isErrorCode(error.code), QStringLiteral("code"), QStringLiteral("a code of error"));
    error.reason = fields.text(QStringLiteral("reason"), TextRule::Line);
    return error;
}

Peer bodyOf(FieldReader& fields, As<Peer>)
{
    Peer peer;
    peer.seat = fields.number(QStringLiteral("seat"), 1, Seats);
    peer.connected = fields.flag(QStringLiteral("connected"));
    return peer;
}

// The body of the message of the variant whose type is named; none for a type
// the variant does not hold.
template <typename... Messages>
std::optional<std::variant<Messages...>> bodyOfType(const QString& type, FieldReader& fields,
                                                    As<std::variant<Messages...>>)
{
    std::optional<std::variant<Messages...>> message;
    ((type == Messages::type ? void(message = bodyOf(fields, As<Messages>())) : void()), ...);
    return message;
}

ProtocolError malformed(const QString& reason) { return {ProtocolCode::Malformed, reason}; }

// The object of a message of this protocol's version, or why the bytes are none.
std::variant<QJsonObject, ProtocolError> versionedObject(const QByteArray& bytes)
{
    if (bytes.size() > MaxMessageBytes)
        return ProtocolError{ProtocolCode::TooLarge,
                             QStringLiteral("the message holds more than %1 bytes").arg(MaxMessageBytes)};
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return malformed(QStringLiteral("not JSON at byte %1").arg(parse.offset));
    if (!document.isObject()) return malformed(QStringLiteral("not a JSON object"));
    const QJsonValue version = document.object().value(QStringLiteral("v"));
    if (!version.isDouble() || version.toDouble() != ProtocolVersion)
        return ProtocolError{ProtocolCode::WrongVersion, QStringLiteral("\"v\" must be %1").arg(ProtocolVersion)};
    return document.object();
}

// The type is said in printable ASCII whatever it holds: the reason goes to logs and back to the peer.
ProtocolError unknownType(const QString& type)
{
    const QByteArray shown = type.left(MostShownLength).toUtf8().toPercentEncoding();
    return {ProtocolCode::UnknownType, QStringLiteral("no message of type \"%1\"").arg(QString::fromLatin1(shown))};
}

template <typename Message>
std::variant<Message, ProtocolError> readMessage(const QByteArray& bytes)
{
    std::variant<QJsonObject, ProtocolError> object = versionedObject(bytes);
    if (const ProtocolError* error = std::get_if<ProtocolError>(&object)) return *error;
    FieldReader fields(std::get<QJsonObject>(std::move(object)));
    const QString type = fields.text(QStringLiteral("type"), TextRule::Line);
    if (fields.failure()) return *fields.failure();
    const std::optional<Message> message = bodyOfType(type, fields, As<Message>());
    if (!message) return unknownType(type);
    if (fields.failure()) return *fields.failure();
    return *message;
}

}  // namespace

std::variant<ClientMessage, ProtocolError> readClientMessage(const QByteArray& bytes)
{
    return readMessage<ClientMessage>(bytes);
}

std::variant<ServerMessage, ProtocolError> readServerMessage(const QByteArray& bytes)
{
    return readMessage<ServerMessage>(bytes);
}

std::optional<TurnRefusal> refusalOfCode(const QString& code)
{
    for (int at = 0; at <= static_cast<int>(LastRefusal); ++at)
        if (refusalCode(static_cast<TurnRefusal>(at)) == code) return static_cast<TurnRefusal>(at);
    return std::nullopt;
}

}  // namespace vorbix
