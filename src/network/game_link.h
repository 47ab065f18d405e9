#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "network/invitation.h"
#include "network/link_limits.h"
#include "network/protocol_message.h"

class QObject;
class QTimer;
class QWebSocket;

namespace vorbix {

enum class LinkState {
    // Opening the link, or joining the game over it.
    Connecting,
    // Seated: actions may be sent.
    Connected,
    // The link was lost; it is made again by itself.
    Dropped,
    // The host or its certificate turned the player away: no retry.
    Refused,
    // The player left or the host adjourned: no retry.
    Closed,
    // A message from the host could not be read; it was left aside, the link stays.
    Fault,
};

// A player's link to the hosting program: wss://HOST:PORT pinned to the
// invitation's certificate. Once the pin holds it takes the seat, with the
// secret the first time and with the seat's token ever after; it pings the
// host, counts a silent host as a lost link, and makes a lost link again
// after a delay that doubles at each failed try. Qt's event loop runs it.
// A callback must not destroy the link.
class GameLink {
public:
    // A token, when the player has one from an earlier welcome, resumes his seat.
    GameLink(Invitation invitation, QString name, QString token = {}, LinkLimits limits = {});
    ~GameLink();
    GameLink(const GameLink&) = delete;
    GameLink& operator=(const GameLink&) = delete;

    void start();
    // Sends the message while the player is seated; false otherwise, and
    // nothing is kept to send later.
    bool send(const ClientMessage& message);
    // The host stops the game for now; false when not seated.
    bool adjourn();
    // The player leaves the table: no retry.
    void leave();
    // Ends the link at once, as a failing network would; it is made again as after any loss.
    void cut();

    // The seat's token, once a welcome gave it.
    const QString& token() const { return token_; }
    LinkState state() const { return state_; }

    // Every message of the host but its pongs.
    std::function<void(const ServerMessage&)> onMessage;
    // The state and its reason, for the player.
    std::function<void(LinkState, const QString& reason)> onState;

private:
    void open();
    void confirmed(int attempt);
    void heard(int attempt, const QString& text);
    void take(const ServerMessage& message);
    void lost(int attempt, const QString& reason);
    void finish(LinkState state, const QString& reason);
    void report(LinkState state, const QString& reason);

    const Invitation invitation_;
    const QString name_;
    QString token_;
    const LinkLimits limits_;
    LinkState state_ = LinkState::Closed;
    // Each opening is numbered: what an older socket tells is not heard.
    int attempt_ = 0;
    // The current socket is up or opening.
    bool live_ = false;
    // Refused or closed: no retry.
    bool finished_ = false;
    std::chrono::milliseconds nextRetry_;
    // Holds the sockets and the timers; declared last, so that it goes first,
    // taking its connections with it.
    std::unique_ptr<QObject> context_;
    QWebSocket* socket_ = nullptr;
    QTimer* ping_ = nullptr;
    QTimer* silence_ = nullptr;
    QTimer* retry_ = nullptr;
};

}  // namespace vorbix
