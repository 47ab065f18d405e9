#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "network/protocol_message.h"

namespace vorbix {

class GameLink;
struct HostedService;
struct Program;

// A Classic game against a person on another computer, as this program takes
// part in it: a seat at a game the host's server decides. The hosting program
// runs that server too, and its own seat is a client of it like the friend's.
struct NetworkPlay {
    NetworkPlay();
    ~NetworkPlay();

    std::unique_ptr<HostedService> hosted;
    std::unique_ptr<GameLink> link;
    QString game;
    int seat = 0;
    // The game as the host last showed it to this seat.
    std::optional<Table> table;
    // The line to send to the friend; only for the host.
    QString invitation;
    // What the host told since the front end last took it, one line each.
    QStringList told;
    // The host answered the last action sent, with its turn or its refusal.
    bool answered = true;
    // The link will not come back: refused, closed or adjourned.
    bool finished = false;
};

// Hosts a new game with the player's word list and bonus, listening on the
// address and port (0: any free port) and takes seat 1 under `name`; the
// invitation is then in program.network. The reason when it cannot.
std::optional<QString> hostNetworkGame(Program& program, const QString& name, const QHostAddress& address,
                                       quint16 port);
// Joins the game of an invitation under `name`; a seat taken before with the
// same invitation is resumed. The reason when the invitation is not one.
std::optional<QString> joinNetworkGame(Program& program, const QString& invitation, const QString& name);

bool inNetworkGame(const Program& program);
// The seat of this program is to move in a game not over.
bool networkSeatToMove(const Program& program);

// The tiles laid this turn, a pass, a trade: sent to the host, which answers.
void sendNetworkPlay(Program& program);
void sendNetworkPass(Program& program);
void sendNetworkTrade(Program& program, const QString& letters);

// The lines told since the last call.
QStringList takeToldLines(Program& program);

// Leaves the table; the host's server, when this program hosts, stops with it.
void leaveNetworkGame(Program& program);

}  // namespace vorbix
