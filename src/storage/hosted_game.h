#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

// A game the hosting server keeps: what it was started with, who sits at it
// and every action it accepted, from which the server rebuilds it by replay.
namespace vorbix {

// One accepted action. The first action of a game has the number 1, each next
// one the number after; the bytes are the server's own writing of the action.
struct StoredAction {
    int seq = 0;
    int seat = 1;
    QByteArray action;

    bool operator==(const StoredAction&) const = default;
};

struct HostedGame {
    QString id;
    QByteArray secret;
    quint64 seed = 0;
    int wordList = 1;
    int sevenTileBonus = 50;
    int firstSeat = 1;
    QDateTime created;
    // Seat 1 at index 0. A seat is taken when its token is not empty.
    std::array<QString, 2> names;
    std::array<QByteArray, 2> tokens;
    bool adjourned = false;
    bool over = false;
    // In the order they were accepted.
    std::vector<StoredAction> actions;

    bool operator==(const HostedGame&) const = default;
};

// Why the store could not be read or written, in English for the server's log.
struct HostedGamesFailure {
    QString reason;
    // The file is there but holds no store this program can read.
    bool damaged = false;
};

}  // namespace vorbix
