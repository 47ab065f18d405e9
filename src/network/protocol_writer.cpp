#include "network/protocol_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vorbix {

namespace {

template <typename T>
QJsonArray arrayOf(const T& values)
{
    QJsonArray array;
    for (const auto& value : values) array.append(value);
    return array;
}

QJsonArray arrayOf(const std::vector<LaidTile>& tiles)
{
    QJsonArray array;
    for (const LaidTile& tile : tiles)
        array.append(QJsonObject{{QStringLiteral("square"), tile.square},
                                 {QStringLiteral("letter"), QString(QLatin1Char(tile.letter))},
                                 {QStringLiteral("blank"), tile.blank}});
    return array;
}

QJsonObject bodyOf(const Hello& hello)
{
    return {{QStringLiteral("game"), hello.game},
            {QStringLiteral("secret"), hello.secret.toLower()},
            {QStringLiteral("name"), hello.name}};
}

QJsonObject bodyOf(const Resume& resume)
{
    return {{QStringLiteral("game"), resume.game}, {QStringLiteral("token"), resume.token.toLower()}};
}

QJsonObject bodyOf(const PlayMessage& play)
{
    return {{QStringLiteral("seq"), play.seq}, {QStringLiteral("tiles"), arrayOf(play.action.tiles)}};
}

QJsonObject bodyOf(const TradeMessage& trade)
{
    return {{QStringLiteral("seq"), trade.seq}, {QStringLiteral("letters"), trade.action.letters}};
}

QJsonObject bodyOf(const PassMessage& pass) { return {{QStringLiteral("seq"), pass.seq}}; }

template <typename Empty>
    requires std::is_empty_v<Empty>
QJsonObject bodyOf(const Empty&)
{
    return {};
}

QJsonObject bodyOf(const Welcome& welcome)
{
    return {{QStringLiteral("game"), welcome.game},
            {QStringLiteral("seat"), welcome.seat},
            {QStringLiteral("token"), welcome.token.toLower()},
            {QStringLiteral("host"), welcome.host}};
}

QJsonObject bodyOf(const Table& table)
{
    QJsonObject body{{QStringLiteral("seq"), table.seq},
                     {QStringLiteral("names"), arrayOf(table.names)},
                     {QStringLiteral("scores"), arrayOf(table.scores)},
                     {QStringLiteral("toMove"), table.toMove},
                     {QStringLiteral("turn"), table.turn},
                     {QStringLiteral("board"), arrayOf(table.board)},
                     {QStringLiteral("rack"), table.rack},
                     {QStringLiteral("rackCounts"), arrayOf(table.rackCounts)},
                     {QStringLiteral("bag"), table.bag},
                     {QStringLiteral("history"), arrayOf(table.history)},
                     {QStringLiteral("connected"), arrayOf(table.connected)},
                     {QStringLiteral("wordList"), table.wordList},
                     {QStringLiteral("bonus"), table.bonus},
                     {QStringLiteral("over"), table.over},
                     {QStringLiteral("endReason"), table.endReason}};
    // The letters left on the racks are no secret once the game is over, and only then.
    if (table.over) body.insert(QStringLiteral("endRacks"), arrayOf(table.endRacks));
    return body;
}

QJsonObject bodyOf(const TurnMessage& message)
{
    const TurnResult& result = message.result;
    QJsonObject body{{QStringLiteral("seq"), message.seq},
                     {QStringLiteral("seat"), result.player},
                     {QStringLiteral("kind"), actionKindName(result.kind)},
                     {QStringLiteral("turn"), result.turn},
                     {QStringLiteral("points"), result.points},
                     {QStringLiteral("word"), result.mainWord},
                     {QStringLiteral("words"), arrayOf(result.words)},
                     {QStringLiteral("over"), result.gameOver},
                     {QStringLiteral("endReason"), result.endReason}};
    if (result.kind == ActionKind::Play) body.insert(QStringLiteral("tiles"), arrayOf(result.laid));
    if (result.kind == ActionKind::Trade) body.insert(QStringLiteral("traded"), result.tradedCount);
    return body;
}

QJsonObject bodyOf(const Refused& refused)
{
    return {{QStringLiteral("seq"), refused.seq},
            {QStringLiteral("code"), refusalCode(refused.refusal)},
            {QStringLiteral("reason"), refused.reason}};
}

QJsonObject bodyOf(const ErrorMessage& error)
{
    return {{QStringLiteral("code"), error.code}, {QStringLiteral("reason"), error.reason}};
}

QJsonObject bodyOf(const Peer& peer)
{
    return {{QStringLiteral("seat"), peer.seat}, {QStringLiteral("connected"), peer.connected}};
}

template <typename Variant>
QByteArray messageText(const Variant& message)
{
    return std::visit(
        [](const auto& alternative) {
            QJsonObject object = bodyOf(alternative);
            object.insert(QStringLiteral("v"), ProtocolVersion);
            object.insert(QStringLiteral("type"), QString(std::decay_t<decltype(alternative)>::type));
            return QJsonDocument(object).toJson(QJsonDocument::Compact);
        },
        message);
}

}  // namespace

QByteArray writeMessage(const ClientMessage& message) { return messageText(message); }

QByteArray writeMessage(const ServerMessage& message) { return messageText(message); }

}  // namespace vorbix
