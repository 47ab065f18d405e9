#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <array>
#include <variant>
#include <vector>

#include "session/player_action.h"
#include "session/turn_outcome.h"

// The messages of play over the network, as values: one JSON object per
// WebSocket text message (docs/network-protocol.md). Each message knows the
// name of its "type"; "v" is the protocol's version.
namespace vorbix {

constexpr int ProtocolVersion = 1;
// A larger message is refused before it is parsed.
constexpr int MaxMessageBytes = 65536;
// The turns a game accepts, far beyond any game, so that a count is never out of bounds.
constexpr int MostTurns = 100000;

// A player takes a free seat of the game with the invitation's secret.
struct Hello {
    static constexpr QLatin1StringView type{"hello"};
    QString game;
    // 32 hex digits, lower case.
    QString secret;
    QString name;

    bool operator==(const Hello&) const = default;
};

// A seated player comes back with the token his welcome gave him.
struct Resume {
    static constexpr QLatin1StringView type{"resume"};
    QString game;
    // 32 hex digits, lower case.
    QString token;

    bool operator==(const Resume&) const = default;
};

// An action carries the count of turns the game had accepted when the player
// chose it, so that a resent or overtaken action is refused.
struct PlayMessage {
    static constexpr QLatin1StringView type{"play"};
    int seq = 0;
    PlayAction action;

    bool operator==(const PlayMessage&) const = default;
};

struct TradeMessage {
    static constexpr QLatin1StringView type{"trade"};
    int seq = 0;
    TradeAction action;

    bool operator==(const TradeMessage&) const = default;
};

struct PassMessage {
    static constexpr QLatin1StringView type{"pass"};
    int seq = 0;

    bool operator==(const PassMessage&) const = default;
};

// The host stops the game for now; it is kept.
struct Adjourn {
    static constexpr QLatin1StringView type{"adjourn"};
    bool operator==(const Adjourn&) const = default;
};

// The player leaves the table for now; the game is kept.
struct Bye {
    static constexpr QLatin1StringView type{"bye"};
    bool operator==(const Bye&) const = default;
};

struct Ping {
    static constexpr QLatin1StringView type{"ping"};
    bool operator==(const Ping&) const = default;
};

using ClientMessage = std::variant<Hello, Resume, PlayMessage, TradeMessage, PassMessage, Adjourn, Bye, Ping>;

// The seat a hello or a resume was given.
struct Welcome {
    static constexpr QLatin1StringView type{"welcome"};
    QString game;
    int seat = 1;
    // 32 hex digits, lower case: the key of the seat for a resume.
    QString token;
    bool host = false;

    bool operator==(const Welcome&) const = default;
};

// The game as one seat may see it: never the other rack's letters while the
// game runs, never the order of the bag. Pairs are seat 1's, then seat 2's.
struct Table {
    static constexpr QLatin1StringView type{"table"};
    int seq = 0;
    // "" for a seat nobody has taken.
    std::array<QString, 2> names;
    std::array<int, 2> scores{};
    int toMove = 1;
    // The turn number the history shows.
    int turn = 1;
    std::vector<LaidTile> board;
    // The receiver's own letters in slot order, "?" for a blank.
    QString rack;
    std::array<int, 2> rackCounts{};
    int bag = 0;
    QStringList history;
    std::array<bool, 2> connected{};
    int wordList = 1;
    int bonus = 50;
    bool over = false;
    // 0 while the game runs.
    int endReason = 0;
    // The letters left on each rack; sent only once the game is over.
    std::array<QString, 2> endRacks;

    bool operator==(const Table&) const = default;
};

// What an accepted action did, told to both seats; seq counts the turns
// accepted with it.
struct TurnMessage {
    static constexpr QLatin1StringView type{"turn"};
    int seq = 0;
    TurnResult result;

    bool operator==(const TurnMessage&) const = default;
};

// An action the rules refused, told to its sender only; the game is unchanged.
struct Refused {
    static constexpr QLatin1StringView type{"refused"};
    int seq = 0;
    TurnRefusal refusal = TurnRefusal::NotYourTurn;
    QString reason;

    bool operator==(const Refused&) const = default;
};

// A message the server would not take; codes in protocol_error.h.
struct ErrorMessage {
    static constexpr QLatin1StringView type{"error"};
    QString code;
    QString reason;

    bool operator==(const ErrorMessage&) const = default;
};

// The other seat's link came or went.
struct Peer {
    static constexpr QLatin1StringView type{"peer"};
    int seat = 1;
    bool connected = false;

    bool operator==(const Peer&) const = default;
};

struct Adjourned {
    static constexpr QLatin1StringView type{"adjourned"};
    bool operator==(const Adjourned&) const = default;
};

struct Pong {
    static constexpr QLatin1StringView type{"pong"};
    bool operator==(const Pong&) const = default;
};

using ServerMessage = std::variant<Welcome, Table, TurnMessage, Refused, ErrorMessage, Peer, Adjourned, Pong>;

// The "kind" of a turn: "play", "trade" or "pass".
QString actionKindName(ActionKind kind);

}  // namespace vorbix
