/*
 * Builds the fixed messages that the protocol tests write, read and alter. It gives one list per
 * direction holding every message type, some of them at the edges of their bounds. It also names
 * the table, turn, welcome, refusal and error that the bad-input tests change one field of. Each
 * function builds its values anew on every call.
 */
#pragma once

#include <QString>

#include <vector>

#include "network/protocol_message.h"

// Messages of each type, as the tests of the protocol write and read them.
namespace vorbix {

// 32 lower-case hex digits, the form the writer gives a token, so a written key reads back equal.
inline const QString SampleKey = QStringLiteral("0123456789abcdef0123456789abcdef");

inline std::vector<LaidTile> sevenTiles()
{
    std::vector<LaidTile> tiles;
    // Squares 106 to 112 hold A to G, and only the fourth tile, D, is blank.
    for (int at = 0; at < 7; ++at) tiles.push_back({106 + at, static_cast<char>('A' + at), at == 3});
    return tiles;
}

inline std::vector<ClientMessage> sampleClientMessages()
{
    // The samples include seq 0 and 100000, the first and last squares, seven tiles and seven
    // trade letters, which all lie on the limits the reader enforces.
    return {Hello{QStringLiteral("game-1"), SampleKey, QStringLiteral("Zoë")},
            Resume{QStringLiteral("G"), SampleKey},
            PlayMessage{0, {{{113, 'C', false}, {114, 'A', true}, {115, 'T', false}}}},
            PlayMessage{12, {sevenTiles()}},
            PlayMessage{100000, {{{1, 'Z', false}, {225, 'A', true}}}},
            TradeMessage{3, {QStringLiteral("AB?")}},
            TradeMessage{4, {QStringLiteral("ABCDEF?")}},
            PassMessage{7},
            Adjourn{},
            Bye{},
            Ping{}};
}

inline Table runningTable()
{
    Table table;
    table.seq = 4;
    table.names = {QStringLiteral("Ann"), QString()};
    table.scores = {10, -5};
    table.toMove = 2;
    table.turn = 5;
    table.board = {{113, 'C', false}, {114, 'A', true}, {115, 'T', false}};
    table.rack = QStringLiteral("AB?CDEF");
    table.rackCounts = {7, 6};
    table.bag = 80;
    table.history = {QStringLiteral("1. Ann CAT 10"), QStringLiteral("2. Zoë passes")};
    table.connected = {true, false};
    table.wordList = 2;
    table.bonus = 50;
    return table;
}

inline Table finishedTable()
{
    Table table = runningTable();
    table.over = true;
    // A finished table needs a non-zero endReason, and only then are endRacks written.
    table.endReason = 21;
    table.rack.clear();
    table.endRacks = {QString(), QStringLiteral("QZ?")};
    return table;
}

inline TurnMessage playTurn()
{
    return {5,
            {1,
             ActionKind::Play,
             5,
             24,
             QStringLiteral("CAT"),
             {QStringLiteral("CAT"), QStringLiteral("AT")},
             sevenTiles(),
             0,
             false,
             0}};
}

inline TurnMessage tradeTurn() { return {6, {2, ActionKind::Trade, 6, 0, QString(), {}, {}, 3, false, 0}}; }

inline Welcome sampleWelcome() { return {QStringLiteral("game-1"), 2, SampleKey, false}; }

inline Refused sampleRefused() { return {4, TurnRefusal::UnknownWord, QStringLiteral("XQZ is not in the word list")}; }

inline ErrorMessage sampleError()
{
    return {QStringLiteral("stale-turn"), QStringLiteral("the game has accepted 5 turns, not 4")};
}

inline std::vector<ServerMessage> sampleServerMessages()
{
    const TurnResult lastPass{1, ActionKind::Pass, 40, 0, QString(), {}, {}, 0, true, 23};
    // Table{} puts a table with every field at its default among the samples that must read back.
    return {sampleWelcome(), Welcome{QStringLiteral("x"), 1, SampleKey, true},
            runningTable(),  finishedTable(),
            Table{},         playTurn(),
            tradeTurn(),     TurnMessage{40, lastPass},
            sampleRefused(), Refused{0, TurnRefusal::BagTooLow, QString()},
            sampleError(),   Peer{2, true},
            Peer{1, false},  Adjourned{},
            Pong{}};
}

}  // namespace vorbix
